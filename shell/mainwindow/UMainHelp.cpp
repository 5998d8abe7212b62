// The help commands and the about box of the main window.
#include "shell/mainwindow/UMain.h"

#include "shell/about/UAbort.h"
#include "shell/help/Help.h"

#include <QAction>

void TForm1::ConnectHelpCommands() {
    connect(H1, &QAction::triggered, this, [this] { Guard([this] { H1Click(); }); });
    connect(About1, &QAction::triggered, this, [this] { Guard([this] { About1Click(); }); });
}

void TForm1::SetAboutBox(TAboutBox* box) {
    AboutBox = box;
    About1->setEnabled(true);
}

// The help window at its contents and the main topic.
void TForm1::H1Click() {
    ShowHelpContents();
}

void TForm1::About1Click() {
    prompts_->RunDialog(*AboutBox);
}
