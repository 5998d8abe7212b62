#pragma once

#include <string>

// Japanese texts of writing PDF files, as CP932 bytes (converted once, on first use).
namespace PdfTexts {

const std::string& CannotCompress();  // "PDF のデータを圧縮できません"
const std::string& FontNotFound();    // "フォント %s のファイルが見つかりません"
const std::string& CannotEmbedFont(); // "フォント %s を PDF に埋め込めません"

} // namespace PdfTexts
