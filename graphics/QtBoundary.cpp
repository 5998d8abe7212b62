#include "graphics/QtBoundary.h"

#include "text/Cp932.h"
#include "text/Utf8.h"

#include <QFile>

QString TextToQString(const std::string& cp932) {
    return QString::fromStdString(Cp932::ToUtf8(cp932));
}

std::string QStringToText(const QString& text) {
    return Cp932::FromUtf8(text.toStdString());
}

QString PathToQString(const Path& path) {
    if (!IsUtf8(path.Bytes())) {
        return QString::fromStdString(PathAsUtf8(path));
    }
    return QFile::decodeName(QByteArray::fromStdString(path.Bytes()));
}

Path QStringToPath(const QString& path) {
    return Path(QFile::encodeName(path).toStdString());
}
