#include "shell/help/HelpWindow.h"

#include "graphics/QtBoundary.h"
#include "text/FileRead.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int MainTopic = 1;
constexpr int AnchorRole = Qt::UserRole;

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    CreateControls();
}

void HelpWindow::CreateControls() {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("ミルダ君ヘルプ"));
    resize(820, 560);
    auto* closeKey = new QShortcut(QKeySequence::Cancel, this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);

    contents_ = new QTreeWidget;
    contents_->setObjectName(QStringLiteral("HelpContents"));
    contents_->setHeaderHidden(true);
    contents_->setRootIsDecorated(false);
    connect(contents_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { ShowTopic(item->data(0, AnchorRole).toString()); });
    connect(contents_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ShowTopic(item->data(0, AnchorRole).toString()); });

    auto* indexPage = new QWidget;
    indexFilter_ = new QLineEdit;
    indexFilter_->setObjectName(QStringLiteral("HelpIndexFilter"));
    indexFilter_->setPlaceholderText(QStringLiteral("キーワードを入力"));
    indexList_ = new QListWidget;
    indexList_->setObjectName(QStringLiteral("HelpIndex"));
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->setContentsMargins(4, 4, 4, 4);
    indexLayout->addWidget(indexFilter_);
    indexLayout->addWidget(indexList_);
    connect(indexFilter_, &QLineEdit::textChanged, this, &HelpWindow::FilterIndex);
    connect(indexList_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ShowTopic(item->data(AnchorRole).toString()); });
    connect(indexList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowTopic(item->data(AnchorRole).toString()); });

    finder_ = new QTabWidget;
    finder_->setObjectName(QStringLiteral("HelpFinder"));
    finder_->addTab(contents_, QStringLiteral("目次"));
    finder_->addTab(indexPage, QStringLiteral("索引"));

    topicView_ = new QTextBrowser;
    topicView_->setObjectName(QStringLiteral("HelpText"));
    topicView_->setOpenLinks(false);
    connect(topicView_, &QTextBrowser::anchorClicked, this, &HelpWindow::OpenLink);

    auto* splitter = new QSplitter;
    splitter->addWidget(finder_);
    splitter->addWidget(topicView_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({270, 550});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
}

bool HelpWindow::LoadHelpFile(const QString& path) {
    // Only a regular file of a sensible size: a FIFO or a device in its place must not hang.
    const std::optional<std::string> html = ReadWholeFile(QStringToPath(path));
    if (!html) {
        return false;
    }
    document_ = HelpDocument::FromHtml(QString::fromStdString(*html));
    shownAnchor_.clear();
    FillContents();
    FillIndex();
    return !document_.Topics().isEmpty();
}

void HelpWindow::FillContents() {
    contents_->clear();
    for (const auto& topic : document_.Topics()) {
        auto* item = new QTreeWidgetItem(contents_, {topic.Title});
        item->setData(0, AnchorRole, topic.Anchor);
    }
}

void HelpWindow::FillIndex() {
    indexList_->clear();
    for (const auto& entry : document_.Index()) {
        auto* item = new QListWidgetItem(entry.Keyword, indexList_);
        item->setData(AnchorRole, entry.Anchor);
    }
    FilterIndex(indexFilter_->text());
}

void HelpWindow::FilterIndex(const QString& text) {
    for (int row = 0; row < indexList_->count(); ++row) {
        QListWidgetItem* item = indexList_->item(row);
        item->setHidden(!item->text().contains(text.trimmed(), Qt::CaseInsensitive));
    }
}

void HelpWindow::ShowContents() {
    finder_->setCurrentWidget(contents_);
    ShowTopic(HelpDocument::ContextAnchor(MainTopic));
}

bool HelpWindow::ShowContext(int contextNumber) {
    if (ShowTopic(HelpDocument::ContextAnchor(contextNumber))) {
        return true;
    }
    ShowContents();
    return false;
}

bool HelpWindow::ShowTopic(const QString& anchor) {
    const HelpDocument::Topic* topic = document_.FindTopic(anchor);
    if (topic == nullptr) {
        return false;
    }
    shownAnchor_ = anchor;
    topicView_->setHtml(topic->Html);
    for (int row = 0; row < contents_->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = contents_->topLevelItem(row);
        if (item->data(0, AnchorRole).toString() == anchor) {
            contents_->setCurrentItem(item);
        }
    }
    return true;
}

void HelpWindow::OpenLink(const QUrl& link) {
    if (link.scheme().isEmpty() && link.path().isEmpty()) {
        ShowTopic(link.fragment());
    }
}
