/*
 * Falls back to the home folder when a folder is missing, is no directory or cannot be written.
 */
#include "shell/services/SaveDialogFolder.h"

#include <QDir>
#include <QFileInfo>

QString SaveDialogFolder(const QString& folder) {
    const QFileInfo place(folder);
    return place.isDir() && place.isWritable() ? folder : QDir::homePath();
}
