#pragma once

#include <QString>

// The program's help: one help window for the whole program, showing the help file.

// The help file of a program file: its path with the extension replaced by ".hlp"
// (/opt/mirda/mirda gives /opt/mirda/mirda.hlp, other.exe gives other.hlp).
QString HelpFileOf(const QString& programFile);

// The running program's help file (HelpFileOf's name) from the first of DataFolders() that
// holds it.
QString ProgramHelpFile();

// The help file that the help commands show; the running program's by default.
void SetHelpFile(const QString& path);
QString HelpFile();

// Opens the help window at its contents and the main topic. Throws MirdaError when the help
// file cannot be read.
void ShowHelpContents();

// Opens the help window at the topic of a context number (the contents when there is none).
// Throws MirdaError when the help file cannot be read.
void ShowHelpContext(int contextNumber);

// The help window while it is open (for tests), else nullptr.
class HelpWindow* OpenHelpWindow();
