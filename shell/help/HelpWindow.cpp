#include "HelpWindow.h"

#include <QFile>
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

    Contents = new QTreeWidget;
    Contents->setObjectName(QStringLiteral("HelpContents"));
    Contents->setHeaderHidden(true);
    Contents->setRootIsDecorated(false);
    connect(Contents, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { ShowTopic(item->data(0, AnchorRole).toString()); });
    connect(Contents, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ShowTopic(item->data(0, AnchorRole).toString()); });

    auto* indexPage = new QWidget;
    IndexFilter = new QLineEdit;
    IndexFilter->setObjectName(QStringLiteral("HelpIndexFilter"));
    IndexFilter->setPlaceholderText(QStringLiteral("キーワードを入力"));
    IndexList = new QListWidget;
    IndexList->setObjectName(QStringLiteral("HelpIndex"));
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->setContentsMargins(4, 4, 4, 4);
    indexLayout->addWidget(IndexFilter);
    indexLayout->addWidget(IndexList);
    connect(IndexFilter, &QLineEdit::textChanged, this, &HelpWindow::FilterIndex);
    connect(IndexList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ShowTopic(item->data(AnchorRole).toString()); });
    connect(IndexList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowTopic(item->data(AnchorRole).toString()); });

    Finder = new QTabWidget;
    Finder->setObjectName(QStringLiteral("HelpFinder"));
    Finder->addTab(Contents, QStringLiteral("目次"));
    Finder->addTab(indexPage, QStringLiteral("索引"));

    TopicView = new QTextBrowser;
    TopicView->setObjectName(QStringLiteral("HelpText"));
    TopicView->setOpenLinks(false);
    connect(TopicView, &QTextBrowser::anchorClicked, this, &HelpWindow::OpenLink);

    auto* splitter = new QSplitter;
    splitter->addWidget(Finder);
    splitter->addWidget(TopicView);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({270, 550});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
}

bool HelpWindow::LoadHelpFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    Document = HelpDocument::FromHtml(QString::fromUtf8(file.readAll()));
    ShownAnchor.clear();
    FillContents();
    FillIndex();
    return !Document.Topics().isEmpty();
}

void HelpWindow::FillContents() {
    Contents->clear();
    for (const auto& topic : Document.Topics()) {
        auto* item = new QTreeWidgetItem(Contents, {topic.Title});
        item->setData(0, AnchorRole, topic.Anchor);
    }
}

void HelpWindow::FillIndex() {
    IndexList->clear();
    for (const auto& entry : Document.Index()) {
        auto* item = new QListWidgetItem(entry.Keyword, IndexList);
        item->setData(AnchorRole, entry.Anchor);
    }
    FilterIndex(IndexFilter->text());
}

void HelpWindow::FilterIndex(const QString& text) {
    for (int row = 0; row < IndexList->count(); ++row) {
        QListWidgetItem* item = IndexList->item(row);
        item->setHidden(!item->text().contains(text.trimmed(), Qt::CaseInsensitive));
    }
}

void HelpWindow::ShowContents() {
    Finder->setCurrentWidget(Contents);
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
    const HelpDocument::Topic* topic = Document.FindTopic(anchor);
    if (topic == nullptr) {
        return false;
    }
    ShownAnchor = anchor;
    TopicView->setHtml(topic->Html);
    for (int row = 0; row < Contents->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = Contents->topLevelItem(row);
        if (item->data(0, AnchorRole).toString() == anchor) {
            Contents->setCurrentItem(item);
        }
    }
    return true;
}

void HelpWindow::OpenLink(const QUrl& link) {
    if (link.scheme().isEmpty() && link.path().isEmpty()) {
        ShowTopic(link.fragment());
    }
}
