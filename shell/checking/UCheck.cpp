#include "shell/checking/UCheck.h"

#include "datafile/verify/FileCheck.h"
#include "graphics/QtBoundary.h"
#include "shell/services/VerifyTexts.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int PositionRole = Qt::UserRole;
constexpr QSize DesignedSize(640, 420);

QTreeWidgetItem* FindingLine(const ExamineeCheck& examinee, const CheckFinding& finding,
                             bool first) {
    auto* line = new QTreeWidgetItem(
        {first ? VerifyTexts::PositionText(examinee.Position) : QString(),
         first ? TextToQString(examinee.Number) : QString(),
         first ? TextToQString(examinee.Name) : QString(), TextToQString(finding.Message)});
    line->setData(0, PositionRole, examinee.Position);
    return line;
}

} // namespace

TFCheck::TFCheck(Purpose purpose, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FCheck"));
    setWindowTitle(VerifyTexts::CheckTitle());
    resize(DesignedSize);
    auto* layout = new QVBoxLayout(this);
    Summary = new QLabel(this);
    Summary->setObjectName(QStringLiteral("CheckSummary"));
    Summary->setTextFormat(Qt::PlainText);
    layout->addWidget(Summary);
    List_ = new QTreeWidget(this);
    List_->setObjectName(QStringLiteral("CheckList"));
    List_->setRootIsDecorated(false);
    List_->setHeaderLabels({QStringLiteral("位置"), QStringLiteral("受験番号"),
                            QStringLiteral("氏名"), QStringLiteral("見つかったこと")});
    List_->header()->setStretchLastSection(true);
    layout->addWidget(List_);
    connect(List_, &QTreeWidget::itemActivated, this, [this] { ChooseCurrent(); });

    auto* buttons = new QDialogButtonBox(this);
    ShowButton = buttons->addButton(QStringLiteral("表示(&S)"), QDialogButtonBox::ActionRole);
    ShowButton->setObjectName(QStringLiteral("ShowButton"));
    connect(ShowButton, &QPushButton::clicked, this, [this] { ChooseCurrent(); });
    if (purpose == Purpose::BeforePrint) {
        auto* print = buttons->addButton(QStringLiteral("印刷する"), QDialogButtonBox::AcceptRole);
        print->setObjectName(QStringLiteral("PrintButton"));
        buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole)
            ->setObjectName(QStringLiteral("CancelButton"));
        print->setDefault(true);
    } else {
        buttons->addButton(QStringLiteral("閉じる"), QDialogButtonBox::RejectRole)
            ->setObjectName(QStringLiteral("CloseButton"));
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    if (purpose == Purpose::BeforePrint) {
        auto* question = new QLabel(VerifyTexts::CheckBeforePrint(), this);
        layout->insertWidget(0, question);
    }
}

void TFCheck::SetCheck(const FileCheck& check) {
    List_->clear();
    for (const CheckFinding& finding : check.FileFindings) {
        auto* line =
            new QTreeWidgetItem({QString(), QString(), QString(), TextToQString(finding.Message)});
        line->setData(0, PositionRole, -1);
        List_->addTopLevelItem(line);
    }
    for (const ExamineeCheck& examinee : check.Found) {
        for (size_t k = 0; k < examinee.Findings.size(); ++k) {
            List_->addTopLevelItem(FindingLine(examinee, examinee.Findings[k], k == 0));
        }
    }
    QString summary =
        check.Clean()
            ? VerifyTexts::CheckClean(check.Examinees)
            : VerifyTexts::CheckSummary(check.Examinees, static_cast<int>(check.Found.size()));
    if (check.HasRecord) {
        summary +=
            QLatin1Char('\n') + VerifyTexts::UnverifiedCount(check.Unverified, check.Examinees);
    }
    Summary->setText(summary);
    ShowButton->setEnabled(!check.Found.empty());
    for (int column = 0; column < 3; ++column) {
        List_->resizeColumnToContents(column);
    }
    if (List_->topLevelItemCount() > 0) {
        List_->setCurrentItem(List_->topLevelItem(0));
    }
}

void TFCheck::ChooseCurrent() {
    const QTreeWidgetItem* line = List_->currentItem();
    const int position = line != nullptr ? line->data(0, PositionRole).toInt() : -1;
    if (position < 0) {
        return;
    }
    chosen_ = position;
    done(ShowChosen);
}
