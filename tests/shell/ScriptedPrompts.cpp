/*
 * Questions are recorded before an answer is looked up, so a test can check the wording even of
 * one it had no answer for. Yes/No, three-way, open-file, save-file and dialog answers wait in
 * separate queues, each used oldest first, so order matters only within a kind.
 */
#include "ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

// ADD_FAILURE does not stop the test, so the window still needs a value to go on with: callers
// pass the declining one.
template <typename Answer>
Answer Next(std::deque<Answer>& answers, const char* what, Answer fallback) {
    if (answers.empty()) {
        ADD_FAILURE() << "the window asked an unexpected " << what;
        return fallback;
    }
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

} // namespace

void ScriptedPrompts::ShowError(QWidget*, const QString& text) {
    Errors.push_back(text);
}

void ScriptedPrompts::ShowCaptionedError(QWidget*, const QString& caption, const QString& text) {
    CaptionedErrors.push_back(caption + QLatin1Char('|') + text);
}

// Queued answers win over AnswerWithReturn: with it set and {false} queued, two AskYesNo calls
// give false, then true.
bool ScriptedPrompts::NextYesNo(bool defaultAnswer) {
    if (AnswerWithReturn && YesNoAnswers.empty()) {
        return defaultAnswer;
    }
    return Next(YesNoAnswers, "Yes/No question", false);
}

bool ScriptedPrompts::AskYesNo(QWidget*, const QString& caption, const QString& text) {
    Questions.push_back(caption + QLatin1Char('|') + text);
    return NextYesNo(true);
}

bool ScriptedPrompts::AskYesNoDefaultNo(QWidget*, const QString& caption, const QString& text) {
    Questions.push_back(caption + QLatin1Char('|') + text);
    DefaultNoQuestions.push_back(caption + QLatin1Char('|') + text);
    return NextYesNo(false);
}

Prompts::Answer ScriptedPrompts::AskYesNoCancel(QWidget*, const QString& caption,
                                                const QString& text) {
    ThreeWayQuestions.push_back(caption + QLatin1Char('|') + text);
    if (AnswerWithReturn && ThreeWayAnswers.empty()) {
        return Answer::Yes;
    }
    return Next(ThreeWayAnswers, "Yes/No/Cancel question", Answer::Cancel);
}

QString ScriptedPrompts::ChooseOpenFile(QWidget*, const FileChoice& choice) {
    FileChoices.push_back(choice);
    return Next(OpenFileAnswers, "open-file choice", QString());
}

QString ScriptedPrompts::ChooseSaveFile(QWidget*, const FileChoice& choice) {
    FileChoices.push_back(choice);
    return Next(SaveFileAnswers, "save-file choice", QString());
}

int ScriptedPrompts::RunDialog(QDialog& dialog) {
    // Typed as std::function because Next deduces Answer from both arguments, and a bare lambda
    // would not match. The 0 equals QDialog::Rejected.
    const std::function<int(QDialog&)> reject = [](QDialog&) { return 0; };
    return Next(DialogAnswers, "dialog", reject)(dialog);
}
