/*
 * Builds fixed and parameterised Japanese texts, and the font shared by the windows. The title
 * function feeds both the main caption and the print job title, so a change to it reaches both.
 */
#include "shell/services/AppTexts.h"

#include "graphics/FontFaces.h"

namespace {

constexpr int WindowFontPixels = 12;

} // namespace

namespace AppTexts {

QString ApplicationTitle() {
    return QStringLiteral("ミルダくん！");
}

QString MainWindowCaption() {
    return ApplicationTitle() + QStringLiteral(" for Windows ver.1");
}

QString PrintJobTitle(const QString& name) {
    // The name "A.csv" gives "ミルダくん！-[A.csv]"; an empty name leaves the empty brackets.
    return ApplicationTitle() + QStringLiteral("-[") + name + QStringLiteral("]");
}

QString SampleTableMark() {
    return QStringLiteral("見本の換算表（値は作りもの。実際の採点には使えません）");
}

QString ClassPreviewCaption() {
    return QStringLiteral("全員の印刷プレビュー");
}

QString CannotPrint() {
    return QStringLiteral("印刷できません");
}

QString CannotStartPrinting() {
    return QStringLiteral("印刷を開始できません");
}

QString CannotFinishPrinting() {
    return QStringLiteral("印刷を終了できません");
}

QString NoExamineesToPrint() {
    return QStringLiteral("印刷する受検者がいません");
}

QString CannotOpenHelpFile(const QString& path) {
    return QStringLiteral("ヘルプファイル ") + path + QStringLiteral(" を開けません");
}

QFont WindowFont() {
    QFont font(InstalledFace(QStringLiteral("ＭＳ Ｐゴシック")));
    font.setStyleStrategy(QFont::NoFontMerging); // its face holds every character shown
    // A size in pixels, not points, keeps the text in step with window layouts that are fixed in
    // pixels, whatever the screen's resolution setting.
    font.setPixelSize(WindowFontPixels);
    return font;
}

QString StartingFileArgument() {
    return QStringLiteral("起動時に作業ファイルとして開くデータファイル");
}

} // namespace AppTexts
