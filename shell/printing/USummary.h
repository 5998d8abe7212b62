#pragma once

#include "shell/printing/UPreview.h"

#include <functional>

class QPushButton;

// TFSummary: the class summary ("集計") in a preview window of its own, with three commands at
// the lower left besides the preview's own buttons: print the page, save the figures (CSV or
// workbook), and add other data files to compare the class with. What the commands do is
// given by the main window, which owns the printer, the prompts and the files.
class TFSummary : public TFPreview {
    Q_OBJECT

public:
    explicit TFSummary(QWidget* parent = nullptr);

    void SetCommands(std::function<void()> print, std::function<void()> saveCsv,
                     std::function<void()> addFiles = {});

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::function<void()> print_;
    std::function<void()> saveCsv_;
    std::function<void()> addFiles_;
    QPushButton* PrintButton = nullptr;
    QPushButton* SaveCsvButton = nullptr;
    QPushButton* AddFilesButton = nullptr;
};
