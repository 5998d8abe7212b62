#include "shell/printing/USummary.h"

#include <QPushButton>

namespace {

// Beside each other at the lower left, level with the preview's own buttons.
constexpr QRect PrintButtonPlace(8, 424, 97, 25);
constexpr QRect SaveCsvButtonPlace(113, 424, 121, 25);
constexpr int DesignedClientHeight = 453;

} // namespace

TFSummary::TFSummary(QWidget* parent) : TFPreview(parent) {
    setObjectName(QStringLiteral("FSummary"));
    setWindowTitle(QStringLiteral("集計"));
    PrintButton = new QPushButton(QStringLiteral("印刷(&P)..."), this);
    PrintButton->setObjectName(QStringLiteral("PrintButton"));
    PrintButton->setGeometry(PrintButtonPlace);
    connect(PrintButton, &QPushButton::clicked, this, [this] {
        if (print_) {
            print_();
        }
    });
    SaveCsvButton = new QPushButton(QStringLiteral("CSV で保存(&S)..."), this);
    SaveCsvButton->setObjectName(QStringLiteral("SaveCsvButton"));
    SaveCsvButton->setGeometry(SaveCsvButtonPlace);
    connect(SaveCsvButton, &QPushButton::clicked, this, [this] {
        if (saveCsv_) {
            saveCsv_();
        }
    });
}

void TFSummary::SetCommands(std::function<void()> print, std::function<void()> saveCsv) {
    print_ = std::move(print);
    saveCsv_ = std::move(saveCsv);
}

// The buttons keep their distance to the bottom edge, as the preview's own do.
void TFSummary::resizeEvent(QResizeEvent* event) {
    TFPreview::resizeEvent(event);
    const int grown = height() - DesignedClientHeight;
    if (PrintButton != nullptr) {
        PrintButton->move(PrintButtonPlace.topLeft() + QPoint(0, grown));
        SaveCsvButton->move(SaveCsvButtonPlace.topLeft() + QPoint(0, grown));
    }
}
