// ｴｷｽﾎﾟｰﾄ...: the aptitude scores of every examinee of the working file, each scored with the
// table of its own 換算表 as the whole-class print scores it, into a CSV file or a workbook the
// user chooses.
#include "shell/mainwindow/UMain.h"

#include "datafile/class/AptitudeExport.h"
#include "datafile/class/ExamineeScorer.h"
#include "datafile/io/SameFile.h"
#include "datafile/sheets/XlsxWorkbook.h"
#include "datafile/tables/TableChoice.h"
#include "graphics/QtBoundary.h"
#include "shell/services/FileTexts.h"
#include "text/LineSpan.h"
#include "text/MirdaError.h"

#include <QFileInfo>

namespace {

bool IsWorkbookName(const QString& path) {
    return QFileInfo(path).suffix().compare(QStringLiteral("xlsx"), Qt::CaseInsensitive) == 0;
}

} // namespace

void TForm1::File_ExportExecute() {
    FileChoice choice;
    choice.Folder = DataFileFolder();
    choice.Filter = FileTexts::SpreadsheetFilter();
    choice.DefaultSuffix = QStringLiteral("csv");
    const LineSpan lines = workingFile_.ExamineeLines();
    SaveSpreadsheet(
        choice,
        [&](TextCells cells) {
            ExamineeScorer scorer(std::nullopt, TableItemsUsed(lines), tableFolders_);
            return BuildExportLines(lines, scorer, cells);
        },
        [&] {
            ExamineeScorer scorer(std::nullopt, TableItemsUsed(lines), tableFolders_);
            return std::vector<SheetTable>{BuildExportSheet(lines, scorer)};
        },
        {workingFile_.FileName()});
}

// A target that is one of the data files read, or one of the conversion tables the window reads
// (also through a link), is refused whatever the overwrite question would be answered.
void TForm1::RefuseInputAsTarget(const QString& target, const std::vector<Path>& inputs) const {
    const Path path = QStringToPath(target);
    for (const Path& input : inputs) {
        if (!input.Empty() && IsSameFile(path, input)) {
            throw MirdaError(QStringToText(FileTexts::InputFileRefused(target)));
        }
    }
    for (const int item : {HighSchoolTableItem, JuniorHighTableItem}) {
        if (IsSameFile(path, TablePathOf(item, tableFolders_))) {
            throw MirdaError(QStringToText(FileTexts::TableFileRefused(target)));
        }
    }
}

// The lines or sheets are made before the overwrite question; No discards them.
void TForm1::SaveSpreadsheet(const FileChoice& choice, const CsvLinesMaker& csvLines,
                             const SheetsMaker& sheets, const std::vector<Path>& inputs) {
    bool raw = rawExportTexts_;
    const QString target =
        prompts_->ChooseSaveFileWithOption(this, choice, FileTexts::RawTextsOption(), raw);
    if (target.isEmpty()) {
        return;
    }
    rawExportTexts_ = raw;
    RefuseInputAsTarget(target, inputs);
    const Path path = QStringToPath(target);
    const bool workbook = IsWorkbookName(target);
    const std::vector<SheetTable> madeSheets = workbook ? sheets() : std::vector<SheetTable>{};
    const std::vector<std::string> madeLines =
        workbook ? std::vector<std::string>{} : csvLines(raw ? TextCells::Raw : TextCells::Guarded);
    if (QFileInfo::exists(target) &&
        !prompts_->AskYesNo(this, FileTexts::OverwriteCaption(), FileTexts::OverwriteQuestion())) {
        return;
    }
    if (workbook) {
        WriteXlsxWorkbook(path, madeSheets);
    } else {
        WriteExportFile(path, madeLines);
    }
}
