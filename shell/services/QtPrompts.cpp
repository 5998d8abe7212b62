#include "shell/services/QtPrompts.h"

#include "shell/services/AppTexts.h"

#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

namespace {

// Wide enough for the name, size, kind and date columns of the detail view.
constexpr QSize FileDialogSize(800, 480);

QString RunFileDialog(QWidget* parent, const FileChoice& choice, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    PrepareFileDialog(dialog, choice, mode);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

// Texts come from data files, tables, settings and the user: shown as they stand, never as
// markup (a link or a picture in a 実施日 must stay text).
// Detailed text is always shown as plain text.
int RunMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                  const QString& text, QMessageBox::StandardButtons buttons,
                  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
                  const QString& details = QString()) {
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    if (defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(defaultButton);
    }
    if (!details.isEmpty()) {
        box.setDetailedText(details);
    }
    return box.exec();
}

} // namespace

QString SuffixOfFilter(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([A-Za-z0-9]+)[ ;)]"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

void PrepareFileDialog(QFileDialog& dialog, const FileChoice& choice,
                       QFileDialog::AcceptMode mode) {
    dialog.setWindowTitle(choice.Caption);
    dialog.setDirectory(choice.Folder);
    dialog.setNameFilter(choice.Filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(choice.DefaultSuffix);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                         const QString suffix = SuffixOfFilter(filter);
                         if (!suffix.isEmpty()) {
                             dialog.setDefaultSuffix(suffix);
                         }
                     });
    // The window asks its own overwrite question where one is wanted.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!choice.FileName.isEmpty()) {
        dialog.selectFile(choice.FileName);
    }
    QSize size = dialog.sizeHint().expandedTo(FileDialogSize);
    if (const QScreen* screen = dialog.screen()) {
        size = size.boundedTo(screen->availableGeometry().size());
    }
    dialog.resize(size);
}

void QtPrompts::ShowError(QWidget* parent, const QString& text, const QString& details) {
    RunMessageBox(parent, QMessageBox::Critical, AppTexts::ApplicationTitle(), text,
                  QMessageBox::Ok, QMessageBox::NoButton, details);
}

void QtPrompts::ShowCaptionedError(QWidget* parent, const QString& caption, const QString& text,
                                   const QString& details) {
    RunMessageBox(parent, QMessageBox::Critical, caption, text, QMessageBox::Ok,
                  QMessageBox::NoButton, details);
}

bool QtPrompts::AskYesNo(QWidget* parent, const QString& caption, const QString& text) {
    return RunMessageBox(parent, QMessageBox::Question, caption, text,
                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool QtPrompts::AskYesNoDefaultNo(QWidget* parent, const QString& caption, const QString& text) {
    return RunMessageBox(parent, QMessageBox::Question, caption, text,
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// Escape and the window's close button answer キャンセル.
Prompts::Answer QtPrompts::AskYesNoCancel(QWidget* parent, const QString& caption,
                                          const QString& text) {
    switch (RunMessageBox(parent, QMessageBox::Question, caption, text,
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

QString QtPrompts::ChooseOpenFile(QWidget* parent, const FileChoice& choice) {
    return RunFileDialog(parent, choice, QFileDialog::AcceptOpen);
}

QString QtPrompts::ChooseSaveFile(QWidget* parent, const FileChoice& choice) {
    return RunFileDialog(parent, choice, QFileDialog::AcceptSave);
}

// Qt's own dialog (not the desktop's), whose layout takes the check box below its fields.
QString QtPrompts::ChooseSaveFileWithOption(QWidget* parent, const FileChoice& choice,
                                            const QString& option, bool& checked) {
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    PrepareFileDialog(dialog, choice, QFileDialog::AcceptSave);
    auto* box = new QCheckBox(option, &dialog);
    box->setObjectName(QStringLiteral("OptionBox"));
    box->setChecked(checked);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    checked = box->isChecked();
    return dialog.selectedFiles().constFirst();
}

int QtPrompts::RunDialog(QDialog& dialog) {
    return dialog.exec();
}

int QtPrompts::AskChoice(QWidget* parent, const QString& caption, const QString& text,
                         const QStringList& choices, int escapeChoice) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QList<QPushButton*> buttons;
    for (int k = 0; k < choices.size(); ++k) {
        buttons.push_back(box.addButton(choices[k], k == escapeChoice ? QMessageBox::RejectRole
                                                                      : QMessageBox::AcceptRole));
    }
    if (!buttons.isEmpty()) {
        box.setDefaultButton(buttons.front());
    }
    if (escapeChoice >= 0 && escapeChoice < buttons.size()) {
        box.setEscapeButton(buttons[escapeChoice]);
    }
    box.exec();
    const int chosen = static_cast<int>(buttons.indexOf(box.clickedButton()));
    return chosen >= 0 ? chosen : escapeChoice;
}
