#pragma once

#include "shell/printing/UPreview.h"

#include <functional>

class QPushButton;

// TFSummary: the class summary ("集計") in a preview window of its own, with two commands at the
// lower left besides the preview's own buttons: print the page, and save the figures as CSV.
// What the commands do is given by the main window, which owns the printer and the prompts.
class TFSummary : public TFPreview {
    Q_OBJECT

public:
    explicit TFSummary(QWidget* parent = nullptr);

    void SetCommands(std::function<void()> print, std::function<void()> saveCsv);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::function<void()> print_;
    std::function<void()> saveCsv_;
    QPushButton* PrintButton = nullptr;
    QPushButton* SaveCsvButton = nullptr;
};
