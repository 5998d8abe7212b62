/*
 * Carries strings between the core's bytes and QString: text by way of UTF-8 and CP932, paths by
 * way of Qt's own file-name encoding, so the two routes stay apart.
 */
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

namespace {

bool Cp932Holds(const QString& character) {
    return Cp932::FromUtf8Exact(character.toStdString()).has_value();
}

} // namespace

QString WithoutCharactersCp932Lacks(const QString& text, QString& refused) {
    if (Cp932Holds(text)) {
        return text; // the usual case, in one conversion
    }
    QString kept;
    kept.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        // A surrogate pair is tested as two units together, a lone surrogate as one. The bound is
        // checked before the next unit is read, so a high surrogate at the end is not read past.
        const qsizetype length =
            text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2
                                                                                                : 1;
        const QString character = text.mid(at, length);
        if (Cp932Holds(character)) {
            kept += character;
        } else if (!refused.contains(character)) {
            // Added to and not cleared, so one string can gather the refusals of several texts.
            refused += character;
        }
        at += length;
    }
    return kept;
}

QString PathToQString(const Path& path) {
    if (const std::optional<QString> name = PathToQtFileName(path)) {
        return *name;
    }
    // Not a name to open: turned back by QStringToPath, it need not give the same bytes.
    return QString::fromStdString(PathAsUtf8(path));
}

std::optional<QString> PathToQtFileName(const Path& path) {
    if (!IsUtf8(path.Bytes())) {
        return std::nullopt;
    }
    return QFile::decodeName(QByteArray::fromStdString(path.Bytes()));
}

Path QStringToPath(const QString& path) {
    return Path(QFile::encodeName(path).toStdString());
}
