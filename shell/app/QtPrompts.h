#pragma once

#include "Prompts.h"

// The prompts of the running program: Qt's message boxes and file dialogs.
class QtPrompts : public Prompts {
public:
    void ShowError(QWidget* parent, const QString& text) override;
    void ShowCaptionedError(QWidget* parent, const QString& caption, const QString& text) override;
    bool AskYesNo(QWidget* parent, const QString& caption, const QString& text) override;
    QString ChooseOpenFile(QWidget* parent, const FileChoice& choice) override;
    QString ChooseSaveFile(QWidget* parent, const FileChoice& choice) override;
    int RunDialog(QDialog& dialog) override;
};
