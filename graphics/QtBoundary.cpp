#include "graphics/QtBoundary.h"

#include "text/Cp932.h"

#include <QFile>

QString TextToQString(const std::string& cp932) {
    return QString::fromStdString(Cp932::ToUtf8(cp932));
}

std::string QStringToText(const QString& text) {
    return Cp932::FromUtf8(text.toStdString());
}

QString PathToQString(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string QStringToPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}
