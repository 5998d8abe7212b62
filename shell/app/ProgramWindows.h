#pragma once

#include "shell/services/Prompts.h"

#include <QTranslator>

#include <memory>

class TAboutBox;
class TFPreview;
class TForm1;

// What the program sets up before its main window shows: Qt's own dialogs in Japanese, the
// faces, the icon, and the windows created at start (the main window, and the preview window
// and the about box handed over to it, which it outlives). The main window is not yet shown.
class ProgramWindows {
public:
    explicit ProgramWindows(std::unique_ptr<Prompts> prompts);
    ~ProgramWindows();

    TForm1& MainWindow() { return *form_; }

private:
    QTranslator qtTexts_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<TFPreview> preview_;
    std::unique_ptr<TAboutBox> aboutBox_;
};
