/*
 * Puts the main window's prompts on screen with Qt's own widgets. The message boxes go through
 * RunMessageBox, the two file choosers through RunFileDialog, which has PrepareFileDialog set the
 * dialog up before it runs. Those dialogs live on the stack for one call: exec() blocks until the
 * user has answered, and the result is turned into a bool, an Answer or a path. RunDialog differs
 * in that the dialog belongs to the caller, who can still read it afterwards.
 */
#include "shell/services/QtPrompts.h"

#include "shell/services/AppTexts.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>

namespace {

// Wide enough for the name, size, kind and date columns of the detail view.
constexpr QSize FileDialogSize(800, 480);

// Cancelling and accepting without a file both give an empty text, so a caller has one case to
// test for. The emptiness check must also come before constFirst(), which may not be called on an
// empty list.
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
int RunMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                  const QString& text, QMessageBox::StandardButtons buttons,
                  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) {
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // Without a default of the caller's, Qt picks the button that Return presses.
    if (defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(defaultButton);
    }
    return box.exec();
}

} // namespace

void PrepareFileDialog(QFileDialog& dialog, const FileChoice& choice,
                       QFileDialog::AcceptMode mode) {
    dialog.setWindowTitle(choice.Caption);
    dialog.setDirectory(choice.Folder);
    dialog.setNameFilter(choice.Filter);
    dialog.setAcceptMode(mode);
    // Opening takes only a file that exists; saving must also take a name that is not there yet.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(choice.DefaultSuffix);
    // The window asks its own overwrite question where one is wanted.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!choice.FileName.isEmpty()) {
        dialog.selectFile(choice.FileName);
    }
    // The larger of hint and wish in each direction, then cut to the screen without its panels: a
    // hint of 640x520 becomes 800x520, and on a screen with 1280x500 free 800x500.
    QSize size = dialog.sizeHint().expandedTo(FileDialogSize);
    if (const QScreen* screen = dialog.screen()) {
        size = size.boundedTo(screen->availableGeometry().size());
    }
    dialog.resize(size);
}

void QtPrompts::ShowError(QWidget* parent, const QString& text) {
    RunMessageBox(parent, QMessageBox::Critical, AppTexts::ApplicationTitle(), text,
                  QMessageBox::Ok);
}

void QtPrompts::ShowCaptionedError(QWidget* parent, const QString& caption, const QString& text) {
    RunMessageBox(parent, QMessageBox::Critical, caption, text, QMessageBox::Ok);
}

bool QtPrompts::AskYesNo(QWidget* parent, const QString& caption, const QString& text) {
    // Whatever is not Yes counts as No, closing the box included.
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

int QtPrompts::RunDialog(QDialog& dialog) {
    return dialog.exec();
}
