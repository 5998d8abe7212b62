#pragma once

#include "text/Path.h"

#include <QString>

#include <optional>
#include <string>

// The one crossing between the core's strings and Qt's. Two kinds of string cross it, and they
// never mix:
// - texts of the core (names, messages, raw-score entries, table texts) are CP932 bytes;
// - file paths (Path) are file-system bytes (UTF-8 here), never CP932.
// A character that CP932 cannot hold becomes "?"; bytes that are not CP932 become U+FFFD.

// CP932 bytes of the core to a QString for the screen, the canvas or a message box.
QString TextToQString(const std::string& cp932);
// A QString from a widget to the CP932 bytes the core keeps.
std::string QStringToText(const QString& text);

// The text without the characters CP932 cannot hold (𠮷, an emoji, é), which QStringToText
// would turn into "?"; each character left out is added to `refused` once. A surrogate pair is
// one character.
QString WithoutCharactersCp932Lacks(const QString& text, QString& refused);

// A path held by the core (working file, folders, tables) to a QString, for Qt's file functions
// and the screen. A name that is not UTF-8 (a CP932 name given on the command line) shows as
// PathAsUtf8 reads it.
QString PathToQString(const Path& path);
// The name Qt's file functions take for `path`, or nothing when Qt cannot name that file: a
// name that is not UTF-8 becomes another text in a QString, and so names another file.
std::optional<QString> PathToQtFileName(const Path& path);
// A path from a file chooser or Qt to the file-system bytes the core's file functions take.
Path QStringToPath(const QString& path);
