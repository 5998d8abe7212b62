#pragma once

#include "shell/services/Prompts.h"

#include <QDialog>

// Prompts that answer at once: every question No, every chooser and dialog cancelled, every
// message dropped. The benchmarks drive the main window without waiting on anyone.
class QuietPrompts : public Prompts {
public:
    void ShowError(QWidget*, const QString&) override {}
    void ShowCaptionedError(QWidget*, const QString&, const QString&) override {}
    bool AskYesNo(QWidget*, const QString&, const QString&) override { return false; }
    bool AskYesNoDefaultNo(QWidget*, const QString&, const QString&) override { return false; }
    Answer AskYesNoCancel(QWidget*, const QString&, const QString&) override { return Answer::No; }
    QString ChooseOpenFile(QWidget*, const FileChoice&) override { return {}; }
    QString ChooseSaveFile(QWidget*, const FileChoice&) override { return {}; }
    int RunDialog(QDialog&) override { return QDialog::Rejected; }
};
