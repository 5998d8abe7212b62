#include "shell/help/HelpDocument.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace {

const QString IndexAnchor = QStringLiteral("index");

QString PlainText(const QString& html) {
    return QTextDocumentFragment::fromHtml(html).toPlainText().trimmed();
}

const QString PageEnd = QStringLiteral("</body></html>");

QString WithoutPageEnd(QString html) {
    static const QRegularExpression end(QStringLiteral("</body>\\s*</html>\\s*$"),
                                        QRegularExpression::CaseInsensitiveOption);
    return html.remove(end);
}

QVector<HelpDocument::IndexEntry> IndexEntries(const QString& topicHtml) {
    static const QRegularExpression link(QStringLiteral("<a\\s+href=\"#([^\"]+)\"\\s*>(.*?)</a>"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
    QVector<HelpDocument::IndexEntry> entries;
    auto matches = link.globalMatch(topicHtml);
    while (matches.hasNext()) {
        const auto match = matches.next();
        entries.push_back({PlainText(match.captured(2)), match.captured(1)});
    }
    return entries;
}

} // namespace

HelpDocument HelpDocument::FromHtml(const QString& html) {
    static const QRegularExpression heading(
        QStringLiteral("<h2>\\s*<a\\s+name=\"([^\"]+)\"\\s*>\\s*</a>(.*?)</h2>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    HelpDocument document;
    QVector<QRegularExpressionMatch> starts;
    auto matches = heading.globalMatch(html);
    while (matches.hasNext()) {
        starts.push_back(matches.next());
    }
    if (starts.isEmpty()) {
        return document;
    }
    const QString head = html.left(starts.front().capturedStart());
    for (int index = 0; index < starts.size(); ++index) {
        const auto& start = starts[index];
        const int end = index + 1 < starts.size() ? starts[index + 1].capturedStart()
                                                  : static_cast<int>(html.size());
        const QString body =
            WithoutPageEnd(html.mid(start.capturedStart(), end - start.capturedStart()));
        document.topics_.push_back(
            {start.captured(1), PlainText(start.captured(2)), head + body + PageEnd});
        if (start.captured(1) == IndexAnchor) {
            document.index_ = IndexEntries(body);
        }
    }
    return document;
}

const HelpDocument::Topic* HelpDocument::FindTopic(const QString& anchor) const {
    for (const Topic& topic : topics_) {
        if (topic.Anchor == anchor) {
            return &topic;
        }
    }
    return nullptr;
}

QString HelpDocument::ContextAnchor(int contextNumber) {
    return QStringLiteral("context-%1").arg(contextNumber);
}
