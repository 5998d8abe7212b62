/*
 * Assembles a PDF document from pages, shared drawings and fonts on top of the object layer. The
 * constructor reserves the numbers of the page tree, both resource dictionaries and the graphics
 * state, so that pages and forms can refer to them long before they are written. AddForm and
 * AddPage write their streams at once and keep the object numbers, while the fonts are held back.
 * Finish writes what is still owed and closes the file, so it has to come after the last page,
 * form and font.
 */
#include "graphics/pdf/PdfDocument.h"

#include "graphics/pdf/PdfNumbers.h"
#include "graphics/pdf/PdfTexts.h"
#include "text/CoreTexts.h"
#include "text/Cp932.h"
#include "text/MirdaError.h"

namespace {

// The generation is 0, as PdfFile begins its objects with the same "0 obj".
std::string Reference(int number) {
    return std::to_string(number) + " 0 R";
}

// A text string of the document information: UTF-16BE with its byte-order mark, in hex.
std::string TextString(const std::u16string& text) {
    static const char Hex[] = "0123456789ABCDEF";
    std::string hex = "<FEFF";
    // A unit gives four digits, the highest first, so "A" becomes 0041 and surrogate pairs pass
    // through unit by unit. Hex also spares the escaping that parentheses and backslashes need in
    // a literal string.
    for (const char16_t unit : text) {
        for (int shift = 12; shift >= 0; shift -= 4) {
            hex += Hex[(unit >> shift) & 0xF];
        }
    }
    return hex + ">";
}

std::string Box(double left, double top, double right, double bottom) {
    std::string box = "[";
    for (const double edge : {left, top, right, bottom}) {
        AppendReal(box, edge);
        box += ' ';
    }
    // The space after the last edge becomes the closing bracket: 0, 0, 595, 842 gives "[0 0 595
    // 842]".
    box.back() = ']';
    return box;
}

} // namespace

PdfDocument::PdfDocument(PdfSink sink, const PdfPageFormat& format, const PdfDocumentInfo& info)
    : file_(std::move(sink)), format_(format), info_(info) {
    pageTree_ = file_.Reserve();
    pageResources_ = file_.Reserve();
    formResources_ = file_.Reserve();
    graphicsState_ = file_.Reserve();
    // Device pixels, y downwards, on the page's points, y upwards; strokes adjusted to whole
    // pixels of the viewer's screen, and mitred corners up to twice the line width.
    const double scale = format_.PointsPerPixel;
    pagePrologue_.clear();
    // The six numbers of the matrix: x becomes scale * (x + PaintLeft), y becomes HeightPoints -
    // scale * (y + PaintTop). With a scale of 0.12, a height of 842 and a PaintTop of 100, pixel
    // row 0 lies at 830 points and row 1000 at 710.
    for (const double number : {scale, 0.0, 0.0, -scale, scale * format_.PaintLeft,
                                format_.HeightPoints - scale * format_.PaintTop}) {
        AppendReal(pagePrologue_, number);
        pagePrologue_ += ' ';
    }
    // /GS is the name under which ResourcesOf lists the graphics state.
    pagePrologue_ += "cm /GS gs 2 M\n";
}

PdfCidFont& PdfDocument::Font(const std::string& family, const std::string& headTable) {
    const auto found = fonts_.find(family);
    if (found != fonts_.end()) {
        return *found->second;
    }
    auto file = PdfFontFile::Find(family);
    if (file->Table("head") != headTable) {
        throw MirdaError(CoreTexts::FormatS(PdfTexts::FontNotFound(), Cp932::FromUtf8(family)));
    }
    // Numbered by first use, whereas the map runs in order of family name; the font therefore
    // carries its number with it. The object number is reserved after the checks above, because
    // one reserved and not written would make PdfFile::Finish throw.
    const int resource = static_cast<int>(fonts_.size()) + 1;
    auto font = std::make_unique<PdfCidFont>(std::move(file), family, resource, file_.Reserve());
    return *fonts_.emplace(family, std::move(font)).first->second;
}

// The forms' own resources leave the forms out. Both dictionaries are written in Finish, so they
// also cover fonts and forms added after a page that refers to them.
std::string PdfDocument::ResourcesOf(bool withForms) const {
    std::string resources = "<</ExtGState<</GS " + Reference(graphicsState_) + ">>/Font<<";
    for (const auto& [family, font] : fonts_) {
        resources += "/F" + std::to_string(font->Resource()) + " " + Reference(font->Object());
    }
    resources += ">>";
    if (withForms && !forms_.empty()) {
        resources += "/XObject<<";
        for (size_t k = 0; k < forms_.size(); ++k) {
            // Counted from 1 to agree with what AddForm returns: forms_[0] is /X1.
            resources += "/X" + std::to_string(k + 1) + " " + Reference(forms_[k]);
        }
        resources += ">>";
    }
    return resources + ">>";
}

int PdfDocument::AddForm(const PdfContent& content) {
    const int form = file_.Reserve();
    // Wide enough for the outlines drawn on the paint area's edges.
    const std::string entries = "/Type/XObject/Subtype/Form/BBox" +
                                Box(-2, -2, format_.PaintWidth + 2, format_.PaintHeight + 2) +
                                "/Resources " + Reference(formResources_);
    file_.WriteStream(form, entries, content.Bytes());
    forms_.push_back(form);
    return static_cast<int>(forms_.size());
}

void PdfDocument::AddPage(const PdfContent& content) {
    const int page = file_.Reserve();
    const int stream = file_.Reserve();
    // Forms get no prologue, since they are painted under the matrix that the page has already
    // set.
    std::string data = pagePrologue_;
    data += content.Bytes();
    file_.WriteStream(stream, "", data);
    // There is no /MediaBox here: the page inherits the one in the page tree.
    file_.WriteObject(page, "<</Type/Page/Parent " + Reference(pageTree_) + "/Resources " +
                                Reference(pageResources_) + "/Contents " + Reference(stream) +
                                ">>");
    pages_.push_back(page);
}

void PdfDocument::Finish() {
    for (const auto& [family, font] : fonts_) {
        font->Write(file_);
    }
    file_.WriteObject(graphicsState_, "<</Type/ExtGState/SA true>>");
    file_.WriteObject(pageResources_, ResourcesOf(true));
    file_.WriteObject(formResources_, ResourcesOf(false));
    std::string tree = "<</Type/Pages/Count " + std::to_string(pages_.size()) + "/MediaBox" +
                       Box(0, 0, format_.WidthPoints, format_.HeightPoints) + "/Kids[";
    for (const int page : pages_) {
        tree += Reference(page) + " ";
    }
    // Without pages the text still ends in "/Kids[", and its bracket must stay.
    if (!pages_.empty()) {
        tree.pop_back();
    }
    file_.WriteObject(pageTree_, tree + "]>>");
    const int catalog = file_.Reserve();
    file_.WriteObject(catalog, "<</Type/Catalog/Pages " + Reference(pageTree_) + ">>");
    const int info = file_.Reserve();
    file_.WriteObject(info, "<</Title" + TextString(info_.Title) + "/Creator" +
                                TextString(info_.Creator) + "/Producer" + TextString(u"mirda") +
                                ">>");
    file_.Finish(catalog, info);
}
