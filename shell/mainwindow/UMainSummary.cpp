// 集計...: the class summary of the working file, as committed, in a preview window that can
// print the page and save the figures as CSV. The examinee on screen and the file stay as they
// are.
#include "shell/mainwindow/UMain.h"

#include "datafile/class/ClassSummaryFile.h"
#include "datafile/io/AtomicFile.h"
#include "graphics/QtBoundary.h"
#include "graphics/SummaryPage.h"
#include "shell/printing/USummary.h"
#include "shell/services/AppTexts.h"
#include "shell/services/FileTexts.h"
#include "text/DateText.h"

#include <QFileInfo>

void TForm1::File_SummaryExecute() {
    const ClassSummary summary =
        SummarizeExamineeLines(workingFile_.ExamineeLines(), std::nullopt, tableFolders_);
    const ExamineeFileHeader& header = workingFile_.Header();
    const SummaryHeading heading{FormatFileDate(header.TestDate), header.TargetGroup,
                                 header.Scorer};
    const ReportPages::PageComposer compose = [&](Canvas& canvas, int32_t width, int32_t height,
                                                  float) {
        ComposeSummaryPage(canvas, width, height, summary, heading);
    };
    TFSummary window(this);
    window.SetPageComposer(compose);
    window.SetCommands(
        [&] {
            Guard([&] {
                PrintOnePage(AppTexts::PrintJobTitle(QStringLiteral("集計")),
                             PrintFileName({QStringLiteral("集計")}), compose);
            });
        },
        [&] { Guard([&] { SaveSummaryCsv(summary); }); });
    ShowViewer(window);
}

void TForm1::SaveSummaryCsv(const ClassSummary& summary) {
    FileChoice choice;
    choice.Folder = DataFileFolder();
    choice.Filter = FileTexts::DataFileFilter();
    choice.DefaultSuffix = QStringLiteral("csv");
    const QString target = prompts_->ChooseSaveFile(this, choice);
    if (target.isEmpty()) {
        return;
    }
    if (QFileInfo::exists(target) &&
        !prompts_->AskYesNo(this, FileTexts::OverwriteCaption(), FileTexts::OverwriteQuestion())) {
        return;
    }
    WriteLinesAtomically(QStringToPath(target), BuildSummaryCsvLines(summary));
}
