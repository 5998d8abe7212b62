#pragma once

#include <QFont>
#include <QString>

// Texts and the font of the application itself that more than one window or command uses.
namespace AppTexts {

QString ApplicationTitle();     // "ミルダくん！": caption of the error report
QString MainWindowCaption();    // caption of the main window before a working file is open
QString StartingFileArgument(); // what `mirda FILE` does, for `mirda --help`
QString PrintJobTitle(const QString& name); // "ミルダくん！-[name]": print job and progress

// The status bar's note while a sample table is loaded: "見本の換算表" and what it means.
QString SampleTableMark();
QString ClassPreviewCaption();                   // "全員の印刷プレビュー"
QString CannotPrint();                           // "印刷できません"
QString CannotStartPrinting();                   // "印刷を開始できません"
QString CannotFinishPrinting();                  // "印刷を終了できません"
QString NoExamineesToPrint();                    // "印刷する受検者がいません"
QString CannotOpenHelpFile(const QString& path); // "ヘルプファイル path を開けません"

// The font of every window: "ＭＳ Ｐゴシック", 12 pixels high.
QFont WindowFont();

} // namespace AppTexts
