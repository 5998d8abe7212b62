/*
 * Turns the glyphs that a document shows into one embedded PDF font. CidOf hands out CIDs as
 * glyphs come into use, NoteCharacter then ties characters to them, and Write comes last, as the
 * font it writes covers just the glyphs that have a CID by then. Three lists indexed by CID
 * (glyph, width, character) grow together in CidOf, with an entry for glyph 0 from the start;
 * cidOfGlyph_ leads back from glyph to CID. Write subsets the font through HarfBuzz and derives
 * the maps and widths from those lists.
 */
#include "graphics/pdf/PdfCidFont.h"

#include "graphics/pdf/PdfFile.h"
#include "graphics/pdf/PdfNumbers.h"
#include "graphics/pdf/PdfTexts.h"
#include "text/CoreTexts.h"
#include "text/Cp932.h"
#include "text/MirdaError.h"

#include <hb-subset.h>
#include <hb.h>

#include <cstdio>
#include <memory>

namespace {

// Tables that a PDF viewer never reads from an embedded TrueType font of a CID font: layout,
// vertical metrics, names, kerning and bitmaps. The outlines and their metrics stay; hinting
// goes too (HB_SUBSET_FLAGS_NO_HINTING), as viewers scale glyphs to any size unhinted.
constexpr const char* DroppedTables[] = {
    "GSUB", "GPOS", "GDEF", "BASE", "JSTF", "MATH", "vhea", "vmtx", "VORG", "kern", "name",
    "EBDT", "EBLC", "EBSC", "DSIG", "hdmx", "LTSH", "VDMX", "gasp", "cmap", "post", "morx",
};

// Written as /DW, so WidthsArray can leave out the CIDs that have it. A glyph as wide as the em
// gets exactly this width: an advance of 2048 at 2048 units per em gives 1000.
constexpr double DefaultWidth = 1000;

struct SubsetDeleter {
    void operator()(hb_subset_input_t* input) const { hb_subset_input_destroy(input); }
    void operator()(hb_subset_plan_t* plan) const { hb_subset_plan_destroy(plan); }
    void operator()(hb_face_t* face) const { hb_face_destroy(face); }
    void operator()(hb_blob_t* blob) const { hb_blob_destroy(blob); }
};
template <typename T> using HbPointer = std::unique_ptr<T, SubsetDeleter>;

void AppendHex16(std::string& out, uint32_t value) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04X", value & 0xFFFFu);
    out += digits;
}

// The UTF-16 code units of a code point, as hex digits.
void AppendUtf16Hex(std::string& out, char32_t codePoint) {
    // Beyond 16 bits a surrogate pair is written: U+20BB7 leaves v = 0x10BB7, whose upper bits
    // 0x42 give D842 and lower ten bits 0x3B7 give DFB7.
    if (codePoint >= 0x10000) {
        const char32_t v = codePoint - 0x10000;
        AppendHex16(out, 0xD800 + (v >> 10));
        AppendHex16(out, 0xDC00 + (v & 0x3FF));
    } else {
        AppendHex16(out, codePoint);
    }
}

// Reads a big-endian signed number, as TrueType tables store them: the bytes FF 38 give -200. A
// table too short for the offset, an empty one included, reads as 0.
int16_t Int16At(const std::string& table, size_t offset) {
    if (table.size() < offset + 2) {
        return 0;
    }
    return static_cast<int16_t>((static_cast<uint8_t>(table[offset]) << 8) |
                                static_cast<uint8_t>(table[offset + 1]));
}

} // namespace

// cidOfGlyph_ takes its size from the member file_, as the parameter is already moved from; this
// relies on file_ being declared before it in the class.
PdfCidFont::PdfCidFont(std::shared_ptr<PdfFontFile> file, std::string family, int resource,
                       int object)
    : file_(std::move(file)), family_(std::move(family)), resource_(resource), object_(object),
      cidOfGlyph_(file_->GlyphCount(), 0) {
    widths_[0] = RoundedReal(file_->Advance(0) * 1000.0 / file_->UnitsPerEm());
}

uint16_t PdfCidFont::CidOf(uint32_t glyph) {
    if (glyph >= cidOfGlyph_.size() || (glyph != 0 && glyphOfCid_.size() > 0xFFFF)) {
        throw MirdaError(CoreTexts::FormatS(PdfTexts::CannotEmbedFont(), Cp932::FromUtf8(family_)));
    }
    // In cidOfGlyph_ a 0 means that no CID was given yet, so glyph 0 has to leave here; further
    // down it would be given a CID other than 0.
    if (glyph == 0) {
        return 0;
    }
    uint16_t& cid = cidOfGlyph_[glyph];
    // The next CID is the length of the list: if glyph 57 is shown first and 12 next, they get 1
    // and 2, and 57 again returns 1. The three lists must grow together, or a CID would index the
    // wrong width or character.
    if (cid == 0) {
        cid = static_cast<uint16_t>(glyphOfCid_.size());
        glyphOfCid_.push_back(glyph);
        widths_.push_back(RoundedReal(file_->Advance(glyph) * 1000.0 / file_->UnitsPerEm()));
        characterOfCid_.push_back(0);
    }
    return cid;
}

// Needs CidOf to have seen the glyph before; a character noted too early is dropped. When several
// characters share a glyph the first one noted stays, and copied text yields that one.
void PdfCidFont::NoteCharacter(char32_t codePoint) {
    const uint32_t glyph = file_->GlyphOf(codePoint);
    if (glyph == 0 || glyph >= cidOfGlyph_.size()) {
        return;
    }
    const uint16_t cid = cidOfGlyph_[glyph];
    if (cid != 0 && characterOfCid_[cid] == 0) {
        characterOfCid_[cid] = codePoint;
    }
}

// Six capital letters from the glyphs shown, as a subset's name begins.
std::string PdfCidFont::SubsetName() const {
    uint32_t hash = 2166136261u;
    for (const uint32_t glyph : glyphOfCid_) {
        hash = (hash ^ glyph) * 16777619u;
    }
    std::string tag;
    // Takes base-26 digits, lowest first: a hash of 27 gives BBAAAA.
    for (int k = 0; k < 6; ++k) {
        tag += static_cast<char>('A' + hash % 26);
        hash /= 26;
    }
    return tag + "+" + family_;
}

// The subset font file; `newGlyphs` receives the subset's glyph of each CID.
std::string PdfCidFont::SubsetFont(std::vector<uint16_t>& newGlyphs) const {
    // An empty result stands for failure at any step; Write turns it into the exception.
    HbPointer<hb_subset_input_t> input(hb_subset_input_create_or_fail());
    if (!input) {
        return {};
    }
    hb_set_t* glyphs = hb_subset_input_glyph_set(input.get());
    for (const uint32_t glyph : glyphOfCid_) {
        hb_set_add(glyphs, glyph);
    }
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING);
    hb_set_t* dropped = hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG);
    for (const char* tag : DroppedTables) {
        hb_set_add(dropped, hb_tag_from_string(tag, -1));
    }
    HbPointer<hb_subset_plan_t> plan(hb_subset_plan_create_or_fail(file_->Face(), input.get()));
    if (!plan) {
        return {};
    }
    const hb_map_t* oldToNew = hb_subset_plan_old_to_new_glyph_mapping(plan.get());
    newGlyphs.clear();
    // The subset numbers its glyphs anew in ascending order of the old numbers, not in CID order.
    // With glyphs 0, 57 and 12 for CIDs 0 to 2, and no component glyphs added, newGlyphs becomes
    // 0, 2, 1.
    for (const uint32_t glyph : glyphOfCid_) {
        newGlyphs.push_back(static_cast<uint16_t>(hb_map_get(oldToNew, glyph)));
    }
    HbPointer<hb_face_t> subset(hb_subset_plan_execute_or_fail(plan.get()));
    if (!subset) {
        return {};
    }
    HbPointer<hb_blob_t> blob(hb_face_reference_blob(subset.get()));
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob.get(), &length);
    return data == nullptr ? std::string() : std::string(data, length);
}

// The widths that differ from the default, runs of one width as "first last width", others as
// "first [widths]".
std::string PdfCidFont::WidthsArray() const {
    // Widths 500, 500, 1000, 600, 700, 700 of CIDs 1 to 6 give [1 2 500 4[600]5 6 700 ]: a run, a
    // skipped default, a list of one, a run.
    std::string array = "[";
    size_t cid = 1;
    while (cid < widths_.size()) {
        if (widths_[cid] == DefaultWidth) {
            ++cid;
            continue;
        }
        size_t end = cid + 1;
        while (end < widths_.size() && widths_[end] == widths_[cid]) {
            ++end;
        }
        if (end - cid >= 2) {
            AppendInteger(array, static_cast<int64_t>(cid));
            array += ' ';
            AppendInteger(array, static_cast<int64_t>(end - 1));
            array += ' ';
            AppendReal(array, widths_[cid]);
            array += ' ';
            cid = end;
            continue;
        }
        AppendInteger(array, static_cast<int64_t>(cid));
        array += '[';
        // The list ends before a default width or where two equal widths start a run. The branch
        // above has ruled out a run at cid, so at least one width is written; that moves cid on
        // and leaves a trailing space for the bracket to replace.
        for (end = cid; end < widths_.size() && widths_[end] != DefaultWidth &&
                        (end + 1 >= widths_.size() || widths_[end + 1] != widths_[end]);
             ++end) {
            AppendReal(array, widths_[end]);
            array += ' ';
        }
        array.back() = ']';
        cid = end;
    }
    return array + "]";
}

std::string PdfCidFont::ToUnicodeMap() const {
    std::string map = "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
                      "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n";
    std::vector<size_t> mapped;
    for (size_t cid = 1; cid < characterOfCid_.size(); ++cid) {
        if (characterOfCid_[cid] != 0) {
            mapped.push_back(cid);
        }
    }
    // A bfchar block may hold at most 100 entries and states its count first: 250 mapped CIDs give
    // blocks of 100, 100 and 50.
    for (size_t first = 0; first < mapped.size(); first += 100) {
        const size_t last = std::min(mapped.size(), first + 100);
        AppendInteger(map, static_cast<int64_t>(last - first));
        map += " beginbfchar\n";
        for (size_t k = first; k < last; ++k) {
            map += '<';
            AppendHex16(map, static_cast<uint32_t>(mapped[k]));
            map += "><";
            AppendUtf16Hex(map, characterOfCid_[mapped[k]]);
            map += ">\n";
        }
        map += "endbfchar\n";
    }
    return map + "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n";
}

// The metrics are read from the font's tables at fixed offsets and scaled from font units to
// thousandths of an em. An OS/2 table too short to hold a version counts as version 0, so the
// ascent stands in for the capital height.
std::string PdfCidFont::DescriptorEntries(const std::string& name) const {
    const std::string head = file_->Table("head");
    const std::string horizontal = file_->Table("hhea");
    const std::string os2 = file_->Table("OS/2");
    const double scale = 1000.0 / file_->UnitsPerEm();
    const auto scaled = [scale](int16_t units) { return RoundedReal(units * scale); };
    const double ascent = scaled(Int16At(horizontal, 4));
    // sCapHeight is in version 2 and later of the OS/2 table.
    const double capHeight = Int16At(os2, 0) >= 2 ? scaled(Int16At(os2, 88)) : ascent;
    std::string entries = "/Type/FontDescriptor/FontName/" + name + "/Flags 4/FontBBox[";
    for (const size_t offset : {36, 38, 40, 42}) {
        AppendReal(entries, scaled(Int16At(head, offset)));
        entries += ' ';
    }
    entries.back() = ']';
    entries += "/ItalicAngle 0/Ascent ";
    AppendReal(entries, ascent);
    entries += "/Descent ";
    AppendReal(entries, scaled(Int16At(horizontal, 6)));
    entries += "/CapHeight ";
    AppendReal(entries, capHeight);
    return entries + "/StemV 80";
}

// Subsetting comes first, so that a font that fails throws before an object number is reserved.
// The numbers are then reserved together, since the dictionaries refer to objects written after
// them.
void PdfCidFont::Write(PdfFile& file) const {
    std::vector<uint16_t> newGlyphs;
    const std::string program = SubsetFont(newGlyphs);
    if (program.empty()) {
        throw MirdaError(CoreTexts::FormatS(PdfTexts::CannotEmbedFont(), Cp932::FromUtf8(family_)));
    }
    const std::string name = SubsetName();
    const int cidFont = file.Reserve();
    const int descriptor = file.Reserve();
    const int fontFile = file.Reserve();
    const int cidToGid = file.Reserve();
    const int toUnicode = file.Reserve();
    const auto ref = [](int number) { return " " + std::to_string(number) + " 0 R"; };

    file.WriteObject(object_, "<</Type/Font/Subtype/Type0/BaseFont/" + name +
                                  "/Encoding/Identity-H/DescendantFonts[" + ref(cidFont) +
                                  "]/ToUnicode" + ref(toUnicode) + ">>");
    std::string dw;
    AppendReal(dw, DefaultWidth);
    file.WriteObject(cidFont, "<</Type/Font/Subtype/CIDFontType2/BaseFont/" + name +
                                  "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)"
                                  "/Supplement 0>>/FontDescriptor" +
                                  ref(descriptor) + "/DW " + dw + "/W " + WidthsArray() +
                                  "/CIDToGIDMap" + ref(cidToGid) + ">>");
    file.WriteObject(descriptor,
                     "<<" + DescriptorEntries(name) + "/FontFile2" + ref(fontFile) + ">>");
    file.WriteStream(fontFile, "/Length1 " + std::to_string(program.size()), program);
    std::string map;
    // Two bytes per CID, high byte first, with CID n at offset 2n: glyph 300 becomes 01 2C.
    for (const uint16_t glyph : newGlyphs) {
        map += static_cast<char>(glyph >> 8);
        map += static_cast<char>(glyph & 0xFF);
    }
    file.WriteStream(cidToGid, "", map);
    file.WriteStream(toUnicode, "", ToUnicodeMap());
}
