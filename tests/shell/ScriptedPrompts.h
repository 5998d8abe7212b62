#pragma once

#include "shell/services/Prompts.h"

#include <QStringList>

#include <deque>
#include <functional>

// Prompts that record what the window asked and answer from queues the test fills. An
// unexpected question fails the test instead of blocking.
class ScriptedPrompts : public Prompts {
public:
    void ShowError(QWidget* parent, const QString& text) override;
    void ShowCaptionedError(QWidget* parent, const QString& caption, const QString& text) override;
    bool AskYesNo(QWidget* parent, const QString& caption, const QString& text) override;
    bool AskYesNoDefaultNo(QWidget* parent, const QString& caption, const QString& text) override;
    Answer AskYesNoCancel(QWidget* parent, const QString& caption, const QString& text) override;
    QString ChooseOpenFile(QWidget* parent, const FileChoice& choice) override;
    QString ChooseSaveFile(QWidget* parent, const FileChoice& choice) override;
    int RunDialog(QDialog& dialog) override;

    QStringList Errors;             // texts of the error reports, in order
    QStringList CaptionedErrors;    // "caption|text" of each error box with a caption of its own
    QStringList Questions;          // "caption|text" of each Yes/No question
    QStringList DefaultNoQuestions; // those of Questions asked with いいえ as the default
    std::deque<bool> YesNoAnswers;
    // With no answer queued, every question is answered as Return answers it: its default
    // button (はい, or いいえ where it is the default; はい of a Yes/No/Cancel question).
    bool AnswerWithReturn = false;
    QStringList ThreeWayQuestions; // "caption|text" of each Yes/No/Cancel question
    std::deque<Answer> ThreeWayAnswers;
    QList<FileChoice> FileChoices;       // what each file chooser was asked, in order
    std::deque<QString> OpenFileAnswers; // an empty text answers "cancelled"
    std::deque<QString> SaveFileAnswers;
    std::deque<std::function<int(QDialog&)>> DialogAnswers; // fill the dialog, return the result

private:
    bool NextYesNo(bool defaultAnswer);
};
