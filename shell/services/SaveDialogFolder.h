#pragma once

#include <QString>

// The folder a save dialog starts in for the data file's folder `folder`: that folder when it
// is one the user may write, else the user's home folder, so that a save dialog never starts
// where nothing can be saved (the installed sample's folder, a colleague's share).
QString SaveDialogFolder(const QString& folder);
