/*
 * Writes a JSON description of one screen to a temporary file and points Qt's offscreen platform
 * at it through QT_QPA_PLATFORM. Both functions work out the path anew from the process id, so
 * they share no state and parallel test programs keep apart. The file must stay until the
 * application has started.
 */
#include "OffscreenScreen.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <unistd.h>

namespace {

QString ScreenFile() {
    return QDir::tempPath() + QStringLiteral("/mirda-offscreen-%1.json").arg(getpid());
}

} // namespace

void UseOffscreenScreen(int width, int height) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen") {
        return;
    }
    QFile file(ScreenFile());
    // Without the file, the tests still run offscreen, on the default screen.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return;
    }
    file.write(QStringLiteral("{\"windowFrameMargins\": true, \"screens\": [{\"name\": \"test\", "
                              "\"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, "
                              "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                   .arg(width)
                   .arg(height)
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM",
            (QStringLiteral("offscreen:configfile=") + ScreenFile()).toLocal8Bit());
}

void ForgetOffscreenScreen() {
    QFile::remove(ScreenFile());
}
