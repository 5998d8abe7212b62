/*
 * Holds the error messages of PDF writing as function-local statics, converted on first use, so
 * the references returned stay valid for later callers.
 */
#include "graphics/pdf/PdfTexts.h"

#include "text/CoreTexts.h"

namespace PdfTexts {

using CoreTexts::Sjis;

const std::string& CannotCompress() {
    static const std::string text = Sjis("PDF のデータを圧縮できません");
    return text;
}

const std::string& FontNotFound() {
    static const std::string text = Sjis("フォント %s のファイルが見つかりません");
    return text;
}

const std::string& CannotEmbedFont() {
    static const std::string text = Sjis("フォント %s を PDF に埋め込めません");
    return text;
}

} // namespace PdfTexts
