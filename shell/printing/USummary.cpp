/*
 * Adds three command buttons to the preview dialog and forwards their clicks to callbacks supplied
 * through SetCommands. Drawing, zooming and paging stay with the base class; this class handles
 * only its own buttons and their place when the window is resized.
 */
#include "shell/printing/USummary.h"

#include <QPushButton>

namespace {

// Beside each other at the lower left, level with the preview's own buttons.
constexpr QRect PrintButtonPlace(8, 424, 97, 25);
constexpr QRect SaveCsvButtonPlace(113, 424, 121, 25);
constexpr QRect AddFilesButtonPlace(242, 424, 185, 25);
// The preview's designed client height, repeated here because that constant is local to the
// preview's source; the two must stay equal for the button rows to stay level.
constexpr int DesignedClientHeight = 453;

} // namespace

TFSummary::TFSummary(QWidget* parent) : TFPreview(parent) {
    setObjectName(QStringLiteral("FSummary"));
    setWindowTitle(QStringLiteral("集計"));
    PrintButton = new QPushButton(QStringLiteral("印刷(&P)..."), this);
    PrintButton->setObjectName(QStringLiteral("PrintButton"));
    PrintButton->setGeometry(PrintButtonPlace);
    // The callback is looked up at the click, so SetCommands may come after construction or be
    // called again. Until one is set, the click does nothing.
    connect(PrintButton, &QPushButton::clicked, this, [this] {
        if (print_) {
            print_();
        }
    });
    SaveCsvButton = new QPushButton(QStringLiteral("保存(&S)..."), this);
    SaveCsvButton->setToolTip(QStringLiteral("CSV（CP932）か Excel ブック（.xlsx）に保存します"));
    SaveCsvButton->setObjectName(QStringLiteral("SaveCsvButton"));
    SaveCsvButton->setGeometry(SaveCsvButtonPlace);
    connect(SaveCsvButton, &QPushButton::clicked, this, [this] {
        if (saveCsv_) {
            saveCsv_();
        }
    });
    AddFilesButton = new QPushButton(QStringLiteral("比較するﾌｧｲﾙを追加(&A)..."), this);
    AddFilesButton->setObjectName(QStringLiteral("AddFilesButton"));
    AddFilesButton->setGeometry(AddFilesButtonPlace);
    connect(AddFilesButton, &QPushButton::clicked, this, [this] {
        if (addFiles_) {
            addFiles_();
        }
    });
}

void TFSummary::SetCommands(std::function<void()> print, std::function<void()> saveCsv,
                            std::function<void()> addFiles) {
    print_ = std::move(print);
    saveCsv_ = std::move(saveCsv);
    addFiles_ = std::move(addFiles);
    // Without a third callback the button is hidden instead of being left without effect. The cast
    // is needed because std::function converts to bool only explicitly.
    AddFilesButton->setVisible(static_cast<bool>(addFiles_));
}

// The buttons keep their distance to the bottom edge, as the preview's own do.
void TFSummary::resizeEvent(QResizeEvent* event) {
    // The base class moves its own controls and composes the page again, so this call must stay.
    TFPreview::resizeEvent(event);
    const int grown = height() - DesignedClientHeight;
    // The constructor creates the three buttons together, so testing the first stands for all of
    // them; before that there is nothing to move.
    if (PrintButton != nullptr) {
        PrintButton->move(PrintButtonPlace.topLeft() + QPoint(0, grown));
        SaveCsvButton->move(SaveCsvButtonPlace.topLeft() + QPoint(0, grown));
        AddFilesButton->move(AddFilesButtonPlace.topLeft() + QPoint(0, grown));
    }
}
