#pragma once

#include "graphics/pdf/PdfFontFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PdfFile;

// A TrueType font as a document uses it: a Type 0 font of Identity-H encoding over a CID font
// whose CIDs are given to glyphs in the order the document first shows them. At the end of the
// document the font is written as a subset of the glyphs shown (HarfBuzz's subsetter), with a
// map of CIDs to the subset's glyphs, the widths, and a ToUnicode map, so that the text can be
// searched and copied.
class PdfCidFont {
public:
    // The font of `file`, named `family` (UTF-8), shown through resource /F<resource>; its Type 0
    // dictionary will be object `object`.
    PdfCidFont(std::shared_ptr<PdfFontFile> file, std::string family, int resource, int object);

    int Resource() const { return resource_; }
    int Object() const { return object_; }
    const PdfFontFile& File() const { return *file_; }

    // The CID of `glyph`, given on its first use. Throws MirdaError for a glyph that the font
    // does not have.
    uint16_t CidOf(uint32_t glyph);
    // The advance of `cid` in thousandths of an em, as the font's widths array states it.
    double Width(uint16_t cid) const { return widths_[cid]; }
    // Records that the font shows `codePoint` with the glyph its character map gives it, where
    // that glyph has a CID and no character yet.
    void NoteCharacter(char32_t codePoint);

    // Writes the font's objects: the subset, its descriptor, widths, maps. Throws MirdaError
    // when the font cannot be subset.
    void Write(PdfFile& file) const;

private:
    std::string SubsetName() const;
    std::string SubsetFont(std::vector<uint16_t>& newGlyphs) const;
    std::string WidthsArray() const;
    std::string ToUnicodeMap() const;
    std::string DescriptorEntries(const std::string& name) const;

    std::shared_ptr<PdfFontFile> file_;
    std::string family_;
    int resource_;
    int object_;
    std::vector<uint16_t> cidOfGlyph_; // 0: no CID yet
    std::vector<uint32_t> glyphOfCid_{0};
    std::vector<double> widths_{0};
    std::vector<char32_t> characterOfCid_{0};
};
