// 集計...: the class summary of the working file, as committed, in a preview window that can
// print its page and save the figures for spreadsheets; other data files can be added beside
// it, and the window then shows the comparison of the classes (a page or more). The examinee on
// screen and the file stay as they are.
#include "shell/mainwindow/UMain.h"

#include "datafile/class/ClassComparison.h"
#include "datafile/format/ExamineeFile.h"
#include "datafile/io/SameFile.h"
#include "graphics/ComparisonPage.h"
#include "graphics/QtBoundary.h"
#include "graphics/SummaryPage.h"
#include "shell/printing/USummary.h"
#include "shell/services/AppTexts.h"
#include "shell/services/FileTexts.h"
#include "text/DateText.h"
#include "text/MirdaError.h"

#include <list>

// The classes of the summary window: the working file first, then the data files added to
// compare it with, each read once, and their comparison as it stands.
class SummaryClasses {
public:
    SummaryClasses(const WorkingFile& working, DataSearch folders)
        : working_(working), folders_(std::move(folders)) {
        Compare();
    }

    // Reads the data file and adds it; throws MirdaError with the reason a file is refused.
    void Add(const Path& path) {
        ExamineeFileReading reading = ReadExamineeFile(path);
        if (reading.Rejection) {
            throw MirdaError(reading.Rejection->Message);
        }
        paths_.push_back(path);
        added_.push_back(std::move(*reading.Content));
        Compare();
    }

    // The working file and the files added.
    std::vector<Path> Paths() const {
        std::vector<Path> paths{working_.FileName()};
        paths.insert(paths.end(), paths_.begin(), paths_.end());
        return paths;
    }

    const ClassComparison& Comparison() const { return comparison_; }
    bool Several() const { return comparison_.Classes.size() > 1; }

    // One page for a class alone; the comparison's pages for several.
    int PageCount() const {
        return Several() ? static_cast<int>(ComparisonPageCount(comparison_.Classes.size())) : 1;
    }

    void Compose(int page, Canvas& canvas, int32_t width, int32_t height) const {
        if (Several()) {
            ComposeComparisonPage(canvas, width, height,
                                  {comparison_.Classes, comparison_.All, comparison_.TablesDiffer},
                                  static_cast<size_t>(page));
            return;
        }
        const ExamineeFileHeader& header = comparison_.Headers.front();
        ComposeSummaryPage(canvas, width, height, comparison_.Classes.front().Summary,
                           {FormatFileDate(header.TestDate), header.TargetGroup, header.Scorer});
    }

private:
    static std::string LabelOf(const Path& path) {
        return PathForMessage(
            Path(std::string(path.Empty() ? DefaultExamineeFileName : path.FileName())));
    }

    void Compare() {
        std::vector<ClassSource> sources{
            {LabelOf(working_.FileName()), working_.Header(), working_.ExamineeLines()}};
        auto path = paths_.begin();
        for (const ExamineeFileContent& content : added_) {
            sources.push_back({LabelOf(*path++),
                               {content.TestDate, content.TargetGroup, content.Scorer},
                               content.ExamineeLines});
        }
        comparison_ = CompareClasses(sources, std::nullopt, folders_);
    }

    const WorkingFile& working_;
    DataSearch folders_;
    std::vector<Path> paths_;
    std::list<ExamineeFileContent> added_; // their lines stay where they are
    ClassComparison comparison_;
};

void TForm1::File_SummaryExecute() {
    SummaryClasses classes(workingFile_, tableFolders_);
    const PagesComposer compose = [&](int page, Canvas& canvas, int32_t width, int32_t height,
                                      float) { classes.Compose(page, canvas, width, height); };
    TFSummary window(this);
    window.SetPages(classes.PageCount(), compose);
    window.SetCommands(
        [&] {
            Guard([&] {
                PrintPages(AppTexts::PrintJobTitle(QStringLiteral("集計")),
                           PrintFileName({QStringLiteral("集計")}), classes.PageCount(), compose);
            });
        },
        [&] { Guard([&] { SaveSummary(classes); }); },
        [&] {
            Guard([&] {
                if (AddSummaryFile(classes)) {
                    window.SetPages(classes.PageCount(), compose);
                }
            });
        });
    ShowViewer(window);
}

// One data file more, chosen by the user; false when none was added.
bool TForm1::AddSummaryFile(SummaryClasses& classes) {
    FileChoice choice;
    choice.Caption = FileTexts::CompareCaption();
    choice.Folder = DataFileFolder();
    choice.Filter = FileTexts::DataFileFilter();
    const QString chosen = prompts_->ChooseOpenFile(this, choice);
    if (chosen.isEmpty()) {
        return false;
    }
    const Path path = QStringToPath(chosen);
    for (const Path& shown : classes.Paths()) {
        if (!shown.Empty() && IsSameFile(path, shown)) {
            throw MirdaError(QStringToText(FileTexts::AlreadyCompared(chosen)));
        }
    }
    classes.Add(path);
    return true;
}

void TForm1::SaveSummary(const SummaryClasses& classes) {
    FileChoice choice;
    choice.Folder = DataFileFolder();
    choice.Filter = FileTexts::SpreadsheetFilter();
    choice.DefaultSuffix = QStringLiteral("csv");
    const ClassComparison& comparison = classes.Comparison();
    SaveSpreadsheet(
        choice,
        [&](TextCells cells) {
            return classes.Several()
                       ? BuildComparisonCsvLines(comparison, cells)
                       : BuildSummaryCsvLines(comparison.Classes.front().Summary, cells);
        },
        [&] {
            return classes.Several()
                       ? BuildComparisonWorkbook(comparison)
                       : std::vector<SheetTable>{BuildSummarySheet(
                             comparison.Classes.front().Summary, &comparison.Headers.front())};
        },
        classes.Paths());
}
