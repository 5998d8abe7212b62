#pragma once

#include "shell/help/HelpDocument.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

// The help window: the help file's contents and index on the left, the topic on the right.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Reads the help file (an HTML page in UTF-8); false when it cannot be read or holds no topic.
    bool LoadHelpFile(const QString& path);

    // Shows the contents page of the finder and the main topic (context 1).
    void ShowContents();

    // Shows the topic of a context number; when the file has none, the contents instead (false).
    bool ShowContext(int contextNumber);

    // Anchor of the topic on show ("context-10"), empty before the first.
    QString CurrentTopic() const { return shownAnchor_; }

private:
    void CreateControls();
    void FillContents();
    void FillIndex();
    void FilterIndex(const QString& text);
    bool ShowTopic(const QString& anchor);
    void OpenLink(const QUrl& link);

    HelpDocument document_;
    QString shownAnchor_;
    QTabWidget* finder_ = nullptr;
    QTreeWidget* contents_ = nullptr;
    QLineEdit* indexFilter_ = nullptr;
    QListWidget* indexList_ = nullptr;
    QTextBrowser* topicView_ = nullptr;
};
