/*
 * Finds an installed font through fontconfig and opens it with HarfBuzz. Find accepts the match
 * only if it names the requested family and the opened file has glyphs. The object owns a blob, a
 * face and a font over one file and releases them together; advances, character lookups and raw
 * tables are read through them.
 */
#include "graphics/pdf/PdfFontFile.h"

#include "graphics/pdf/PdfTexts.h"
#include "text/CoreTexts.h"
#include "text/Cp932.h"
#include "text/MirdaError.h"

#include <fontconfig/fontconfig.h>
#include <hb.h>

#include <cstring>

namespace {

[[noreturn]] void ThrowNotFound(const std::string& family) {
    throw MirdaError(CoreTexts::FormatS(PdfTexts::FontNotFound(), Cp932::FromUtf8(family)));
}

// Whether the pattern that fontconfig matched names `family` among its families.
bool HasFamily(FcPattern* match, const std::string& family) {
    FcChar8* name = nullptr;
    // A font may list several family names, for instance in different languages, so they are tried
    // by index until fontconfig has no more. The comparison is exact, case included.
    for (int k = 0; FcPatternGetString(match, FC_FAMILY, k, &name) == FcResultMatch; ++k) {
        if (family == reinterpret_cast<const char*>(name)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::shared_ptr<PdfFontFile> PdfFontFile::Find(const std::string& family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // FcFontMatch expects both substitutions to have been made: the configuration's rules first,
    // then the defaults for what is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FcChar8* file = nullptr;
    int index = 0;
    const bool found = match != nullptr && HasFamily(match, family) &&
                       FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                       FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch;
    // `file` points into the match, so the path is copied before the match is destroyed.
    const std::string path = found ? reinterpret_cast<const char*>(file) : "";
    if (match != nullptr) {
        FcPatternDestroy(match);
    }
    if (!found) {
        ThrowNotFound(family);
    }
    auto fontFile = std::make_shared<PdfFontFile>(path, static_cast<unsigned>(index));
    // The constructor does not throw for a file that it cannot open; such a file shows here as a
    // face without glyphs.
    if (fontFile->GlyphCount() == 0) {
        ThrowNotFound(family);
    }
    return fontFile;
}

PdfFontFile::PdfFontFile(const std::string& path, unsigned index) : path_(path) {
    blob_ = hb_blob_create_from_file_or_fail(path.c_str());
    // The empty blob stands in for an unreadable file, so that the face and the font can still be
    // created and the destructor needs no special case.
    if (blob_ == nullptr) {
        blob_ = hb_blob_get_empty();
    }
    face_ = hb_face_create(blob_, index);
    font_ = hb_font_create(face_);
    unitsPerEm_ = hb_face_get_upem(face_);
    glyphCount_ = hb_face_get_glyph_count(face_);
    // With the scale equal to the units per em, HarfBuzz returns advances in font units: at 1000
    // units per em, half an em is 500.
    hb_font_set_scale(font_, static_cast<int>(unitsPerEm_), static_cast<int>(unitsPerEm_));
}

PdfFontFile::~PdfFontFile() {
    hb_font_destroy(font_);
    hb_face_destroy(face_);
    hb_blob_destroy(blob_);
}

int32_t PdfFontFile::Advance(uint32_t glyph) const {
    return hb_font_get_glyph_h_advance(font_, glyph);
}

uint32_t PdfFontFile::GlyphOf(char32_t codePoint) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font_, codePoint, &glyph) ? glyph : 0;
}

std::string PdfFontFile::Table(std::string_view tag) const {
    const hb_tag_t tableTag = hb_tag_from_string(tag.data(), static_cast<int>(tag.size()));
    hb_blob_t* table = hb_face_reference_table(face_, tableTag);
    unsigned length = 0;
    const char* data = hb_blob_get_data(table, &length);
    // Copied with its length, since table bytes may include zeros, and before the blob that owns
    // them is released.
    std::string bytes(data == nullptr ? "" : std::string(data, length));
    hb_blob_destroy(table);
    return bytes;
}
