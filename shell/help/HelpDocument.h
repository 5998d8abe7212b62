#pragma once

#include <QString>
#include <QVector>

// The help file's text cut into topics. The file is one HTML page; each topic begins with a
// heading "<h2><a name="context-N"></a>Title</h2>", N being the topic's context number, and
// runs to the next such heading. The topic named "index" lists the index as links to topics.
class HelpDocument {
public:
    struct Topic {
        QString Anchor; // "context-10"
        QString Title;  // plain text of the heading
        QString Html;   // a whole page showing this topic alone
    };
    struct IndexEntry {
        QString Keyword;
        QString Anchor;
    };

    // Cuts an HTML text into its topics; text before the first topic is the pages' common head.
    static HelpDocument FromHtml(const QString& html);

    const QVector<Topic>& Topics() const { return topics_; }
    const QVector<IndexEntry>& Index() const { return index_; }

    // The topic with this anchor, or nullptr.
    const Topic* FindTopic(const QString& anchor) const;

    // The anchor of the topic with this context number ("context-N").
    static QString ContextAnchor(int contextNumber);

private:
    QVector<Topic> topics_;
    QVector<IndexEntry> index_;
};
