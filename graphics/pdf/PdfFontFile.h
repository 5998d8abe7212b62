#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct hb_blob_t;
struct hb_face_t;
struct hb_font_t;

// An installed TrueType font file, found by family name through fontconfig and opened with
// HarfBuzz for its metrics and for subsetting.
class PdfFontFile {
public:
    // The file of `family` (UTF-8) that fontconfig names for it. Throws MirdaError when
    // fontconfig knows no font of that family (it would give another in its place) or the file
    // cannot be read.
    static std::shared_ptr<PdfFontFile> Find(const std::string& family);

    PdfFontFile(const std::string& path, unsigned index);
    ~PdfFontFile();
    PdfFontFile(const PdfFontFile&) = delete;
    PdfFontFile& operator=(const PdfFontFile&) = delete;

    const std::string& Path() const { return path_; }
    hb_face_t* Face() const { return face_; }
    unsigned UnitsPerEm() const { return unitsPerEm_; }
    unsigned GlyphCount() const { return glyphCount_; }

    // The advance of glyph `glyph` in font units.
    int32_t Advance(uint32_t glyph) const;
    // The glyph that the font's character map gives `codePoint`, or 0.
    uint32_t GlyphOf(char32_t codePoint) const;
    // The bytes of table `tag` ("head", "OS/2" ...), empty when the font has none.
    std::string Table(std::string_view tag) const;

private:
    std::string path_;
    hb_blob_t* blob_ = nullptr;
    hb_face_t* face_ = nullptr;
    hb_font_t* font_ = nullptr;
    unsigned unitsPerEm_ = 0;
    unsigned glyphCount_ = 0;
};
