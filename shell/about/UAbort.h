#pragma once

#include "shell/about/GetVer.h"

#include <QCoreApplication>
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// TAboutBox: the about box ("バージョン情報"). Created once at program start; its creation reads
// the version block of the program's own file and puts the product name and version on it.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    // `programFile` is the file whose block the box shows: the running program by default.
    explicit TAboutBox(QWidget* parent = nullptr,
                       const QString& programFile = QCoreApplication::applicationFilePath());

private:
    void CreateControls();
    void FormCreate(const QString& programFile);

    QFrame* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Comments = nullptr;
    QPushButton* OKButton = nullptr;
    TGetVer GetVer1;
};
