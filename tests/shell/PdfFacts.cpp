/*
 * Gathers facts about a PDF by searching its raw bytes, without following its object structure, so
 * it finds only what stands uncompressed in the file. Page count and page size come from patterns,
 * the title from a small string decoder, and the page text from the external pdftotext program. A
 * file that cannot be opened gives default facts.
 */
#include "PdfFacts.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <cstring>

namespace {

// The bytes of a literal string "(...)" starting at `at`, escapes resolved.
QByteArray LiteralBytes(const QByteArray& pdf, int at) {
    QByteArray bytes;
    // The outermost parentheses are dropped and nested ones kept: "(a(b)c)" gives "a(b)c".
    int depth = 0;
    for (int i = at; i < pdf.size(); ++i) {
        const char c = pdf[i];
        if (c == '\\' && i + 1 < pdf.size()) {
            const char next = pdf[++i];
            const char* plain = "nrtbf";
            const char* meant = "\n\r\t\b\f";
            const char* found = std::strchr(plain, next);
            if (next >= '0' && next <= '7') {
                int value = 0;
                int digits = 0;
                // Takes up to three octal digits: "\101" gives 65, the letter A.
                for (; digits < 3 && i < pdf.size() && pdf[i] >= '0' && pdf[i] <= '7'; ++digits) {
                    value = value * 8 + (pdf[i++] - '0');
                }
                // The digit loop stops one past the last digit, and the outer loop steps on again.
                --i;
                bytes.append(static_cast<char>(value));
            } else {
                // strchr also finds the terminating zero, so a zero byte is kept as itself.
                bytes.append(found != nullptr && next != '\0' ? meant[found - plain] : next);
            }
        } else if (c == '(') {
            if (depth++ > 0) {
                bytes.append(c);
            }
        } else if (c == ')') {
            if (--depth == 0) {
                break;
            }
            bytes.append(c);
        } else {
            bytes.append(c);
        }
    }
    return bytes;
}

// A PDF text string's bytes: UTF-16BE after a byte-order mark, else Latin-1.
QString TextOf(const QByteArray& bytes) {
    if (!bytes.startsWith("\xFE\xFF")) {
        return QString::fromLatin1(bytes);
    }
    QString text;
    // Starts after the byte-order mark; 0x4E 0x00 gives U+4E00, and an odd last byte is dropped.
    for (int i = 2; i + 1 < bytes.size(); i += 2) {
        text.append(QChar(static_cast<char16_t>((static_cast<uint8_t>(bytes[i]) << 8) |
                                                static_cast<uint8_t>(bytes[i + 1]))));
    }
    return text;
}

QString TitleOf(const QByteArray& pdf) {
    int at = pdf.indexOf("/Title");
    if (at < 0) {
        return {};
    }
    at += 6;
    while (at < pdf.size() && (pdf[at] == ' ' || pdf[at] == '\n' || pdf[at] == '\r')) {
        ++at;
    }
    // A title in hexadecimal form: <FEFF0041> gives "A".
    if (at < pdf.size() && pdf[at] == '<') {
        const int end = pdf.indexOf('>', at);
        return TextOf(QByteArray::fromHex(pdf.mid(at + 1, end - at - 1)));
    }
    return at < pdf.size() && pdf[at] == '(' ? TextOf(LiteralBytes(pdf, at)) : QString();
}

} // namespace

PdfFacts ReadPdfFacts(const QString& path) {
    PdfFacts facts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return facts;
    }
    const QByteArray bytes = file.readAll();
    // Latin-1 turns each byte into one character, so binary data passes through the patterns
    // unchanged.
    const QString pdf = QString::fromLatin1(bytes);
    // The lookahead keeps the page tree's /Pages nodes out of the count.
    facts.Pages = static_cast<int>(
        pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
    const QRegularExpressionMatch box =
        QRegularExpression(
            QStringLiteral(
                "/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]"))
            .match(pdf);
    if (box.hasMatch()) {
        // The box holds two corners: [0 0 595 842] gives 595 x 842.
        facts.FirstPageSize = QSizeF(box.captured(3).toDouble() - box.captured(1).toDouble(),
                                     box.captured(4).toDouble() - box.captured(2).toDouble());
    }
    facts.Title = TitleOf(bytes);
    return facts;
}

QString ReadPdfText(const QString& path) {
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    // Also false when the program could not be started, so a missing pdftotext reads as empty
    // text.
    if (!reader.waitForFinished(60000)) {
        return {};
    }
    return QString::fromUtf8(reader.readAllStandardOutput());
}
