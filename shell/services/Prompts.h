#pragma once

#include <QString>

class QDialog;
class QWidget;

// What a file chooser is asked: its caption, the folder and file it starts on, and its filter
// in Qt's form ("Text (*.csv);;All (*)").
struct FileChoice {
    QString Caption;
    QString Folder;
    QString FileName;
    QString Filter;
    QString DefaultSuffix;
};

// Every message box, question and file chooser of the main window goes through this seam, so
// that window tests answer them without a modal dialog. The main window owns one.
class Prompts {
public:
    virtual ~Prompts() = default;

    // The application's error report: the text, the application title as caption, an error
    // icon and an OK button.
    virtual void ShowError(QWidget* parent, const QString& text) = 0;

    // A message box with a caption of its own ("不正なファイル"), an error icon and an OK button.
    virtual void ShowCaptionedError(QWidget* parent, const QString& caption,
                                    const QString& text) = 0;

    // A Yes/No question with a caption of its own; true for Yes.
    virtual bool AskYesNo(QWidget* parent, const QString& caption, const QString& text) = 0;

    // The same with いいえ as the default button, for a question whose Yes replaces or loses
    // something: Return alone never answers Yes.
    virtual bool AskYesNoDefaultNo(QWidget* parent, const QString& caption,
                                   const QString& text) = 0;

    // A question with a caption of its own and the buttons Yes, No and Cancel.
    enum class Answer { Yes, No, Cancel };
    virtual Answer AskYesNoCancel(QWidget* parent, const QString& caption, const QString& text) = 0;

    // The chosen path, or an empty text when the user cancelled.
    virtual QString ChooseOpenFile(QWidget* parent, const FileChoice& choice) = 0;
    virtual QString ChooseSaveFile(QWidget* parent, const FileChoice& choice) = 0;

    // Runs a dialog of the program's own (the new/open dialog, the about box) modally and
    // returns its result code (QDialog::Accepted or QDialog::Rejected).
    virtual int RunDialog(QDialog& dialog) = 0;
};
