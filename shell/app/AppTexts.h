#pragma once

#include <QString>

// Texts of the application itself that more than one window uses.
namespace AppTexts {

QString ApplicationTitle();     // "ミルダくん！": caption of the error report
QString MainWindowCaption();    // caption of the main window before a working file is open
QString StartingFileArgument(); // what `mirda FILE` does, for `mirda --help`

} // namespace AppTexts
