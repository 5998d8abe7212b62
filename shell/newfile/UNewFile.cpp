#include "shell/newfile/UNewFile.h"

#include "shell/controls/SingleLineFilter.h"
#include "shell/newfile/DatePicker.h"
#include "shell/services/AppTexts.h"
#include "shell/services/FileTexts.h"

#include <QDateEdit>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int HelpContextNewFile = 10;

template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

} // namespace

TFNewFileDlg::TFNewFileDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FNewFileDlg"));
    setWindowTitle(QStringLiteral("ﾌｧｲﾙを開く"));
    setFont(AppTexts::WindowFont());
    setFixedSize(360, 300);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    RB_FileOpen = Place(new QRadioButton(QStringLiteral("既存のﾌｧｲﾙを開く"), this), "RB_FileOpen",
                        16, 12, 200, 20);
    RB_FileNew = Place(new QRadioButton(QStringLiteral("ﾌｧｲﾙの新規作成"), this), "RB_FileNew", 16,
                       36, 200, 20);
    GroupBox1 =
        Place(new QGroupBox(QStringLiteral("ﾌｧｲﾙの新規作成"), this), "GroupBox1", 16, 62, 328, 186);
    Label1 = Place(new QLabel(QStringLiteral("実施日時："), GroupBox1), "Label1", 12, 28, 72, 20);
    DateTimePicker1 = Place(new DatePicker(GroupBox1), "DateTimePicker1", 88, 26, 124, 22);
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    Label3 = Place(new QLabel(QStringLiteral("採点者："), GroupBox1), "Label3", 12, 60, 72, 20);
    Edit2 = Place(new QLineEdit(GroupBox1), "Edit2", 88, 58, 228, 22);
    Label2 = Place(new QLabel(QStringLiteral("対象者："), GroupBox1), "Label2", 12, 92, 72, 20);
    Edit1 = Place(new QLineEdit(GroupBox1), "Edit1", 88, 90, 228, 22);
    Ed_FileName = Place(new QLineEdit(GroupBox1), "Ed_FileName", 12, 140, 232, 22);
    Button1 =
        Place(new QPushButton(QStringLiteral("参照..."), GroupBox1), "Button1", 250, 139, 66, 24);
    CopyNote = Place(new QLabel(GroupBox1), "CopyNote", 12, 164, 304, 18);
    CopyNote->setTextFormat(Qt::PlainText);
    CopyNote->hide();
    OKBtn = Place(new QPushButton(QStringLiteral("OK"), this), "OKBtn", 100, 260, 75, 25);
    CancelBtn =
        Place(new QPushButton(QStringLiteral("キャンセル"), this), "CancelBtn", 183, 260, 75, 25);
    Button2 = Place(new QPushButton(QStringLiteral("ヘルプ"), this), "Button2", 266, 260, 75, 25);
    OKBtn->setDefault(true);
    for (QLineEdit* field : {Edit1, Edit2, Ed_FileName}) {
        KeepSingleLine(field);
    }

    // Toggled rather than clicked, so that a choice made by the program enables the same controls.
    connect(RB_FileOpen, &QRadioButton::toggled, this, &TFNewFileDlg::UpdateEnabled);
    connect(RB_FileNew, &QRadioButton::toggled, this, &TFNewFileDlg::UpdateEnabled);
    connect(Button1, &QPushButton::clicked, this, &TFNewFileDlg::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFNewFileDlg::Button2Click);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

void TFNewFileDlg::FormCreate() {
    RB_FileOpen->setChecked(true);
    DateTimePicker1->setDate(QDate::currentDate());
    UpdateEnabled();
}

void TFNewFileDlg::UpdateEnabled() {
    const bool creating = RB_FileNew->isChecked();
    for (QWidget* widget : {static_cast<QWidget*>(Button1), static_cast<QWidget*>(DateTimePicker1),
                            static_cast<QWidget*>(Ed_FileName), static_cast<QWidget*>(Edit1),
                            static_cast<QWidget*>(Edit2)}) {
        widget->setEnabled(creating);
    }
}

void TFNewFileDlg::StartAfresh(int examineeCount) {
    Ed_FileName->clear();
    CopyNote->setText(FileTexts::NewFileCopyNote(examineeCount));
    CopyNote->setVisible(examineeCount > 0);
}

void TFNewFileDlg::Button1Click() {
    const QString path = savePathChooser_
                             ? savePathChooser_()
                             : QFileDialog::getSaveFileName(
                                   this, QString(), Ed_FileName->text(),
                                   QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ:ｶﾝﾏ区切り(*.csv);;全てのﾌｧｲﾙ(*.*)"),
                                   nullptr, QFileDialog::DontConfirmOverwrite);
    if (!path.isEmpty()) {
        Ed_FileName->setText(WithDefaultExtension(path));
    }
}

void TFNewFileDlg::Button2Click() {
    if (helpHandler_) {
        helpHandler_(HelpContextNewFile);
    }
    reject();
}

void TFNewFileDlg::done(int result) {
    Ed_FileName->setText(WithDefaultExtension(Ed_FileName->text()));
    QDialog::done(result);
}

QString TFNewFileDlg::WithDefaultExtension(const QString& path) {
    if (path.isEmpty()) {
        return path;
    }
    const int lastSeparator = path.lastIndexOf(QLatin1Char('/'));
    const bool hasExtension = path.indexOf(QLatin1Char('.'), lastSeparator + 1) >= 0;
    return hasExtension ? path : path + QStringLiteral(".csv");
}

bool TFNewFileDlg::OpenExistingChosen() const {
    return RB_FileOpen->isChecked();
}
QString TFNewFileDlg::FileName() const {
    return Ed_FileName->text();
}
QString TFNewFileDlg::Scorer() const {
    return Edit2->text();
}
QString TFNewFileDlg::TargetGroup() const {
    return Edit1->text();
}
QDate TFNewFileDlg::TestDate() const {
    return DateTimePicker1->date();
}

void TFNewFileDlg::SetSavePathChooser(std::function<QString()> chooser) {
    savePathChooser_ = std::move(chooser);
}

void TFNewFileDlg::SetHelpHandler(std::function<void(int)> handler) {
    helpHandler_ = std::move(handler);
}
