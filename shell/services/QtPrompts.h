#pragma once

#include "shell/services/Prompts.h"

#include <QFileDialog>

// Sets a file dialog up for a choice: caption, folder, file, filter and suffix, no overwrite
// question of its own, and a size that shows the columns of its file list whole.
void PrepareFileDialog(QFileDialog& dialog, const FileChoice& choice, QFileDialog::AcceptMode mode);

// The prompts of the running program: Qt's message boxes and file dialogs.
class QtPrompts : public Prompts {
public:
    void ShowError(QWidget* parent, const QString& text) override;
    void ShowCaptionedError(QWidget* parent, const QString& caption, const QString& text) override;
    bool AskYesNo(QWidget* parent, const QString& caption, const QString& text) override;
    bool AskYesNoDefaultNo(QWidget* parent, const QString& caption, const QString& text) override;
    Answer AskYesNoCancel(QWidget* parent, const QString& caption, const QString& text) override;
    QString ChooseOpenFile(QWidget* parent, const FileChoice& choice) override;
    QString ChooseSaveFile(QWidget* parent, const FileChoice& choice) override;
    int RunDialog(QDialog& dialog) override;
};
