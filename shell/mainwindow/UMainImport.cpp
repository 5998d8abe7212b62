// 取り込み(&I)...: a CSV that a spreadsheet wrote, either a data file saved back or a class
// roster, is written as a proper data file and opened as the working file.
#include "shell/mainwindow/UMain.h"

#include "datafile/import/ImportTexts.h"
#include "datafile/import/SpreadsheetImport.h"
#include "graphics/QtBoundary.h"
#include "shell/services/FileTexts.h"
#include "text/CoreTexts.h"
#include "text/FilePieces.h"
#include "text/MirdaError.h"

#include <QDate>
#include <QFileInfo>

#include <memory>

namespace {

// Imports the file; throws MirdaError when it cannot be read or nothing of it can be imported.
ImportResult ImportFile(const QString& path) {
    const std::unique_ptr<FilePieces> bytes = FilePieces::Open(QStringToPath(path));
    if (!bytes) {
        throw MirdaError(CoreTexts::FormatS(CoreTexts::CannotOpenFile(), QStringToText(path)));
    }
    ImportOptions options;
    const QDate today = QDate::currentDate();
    options.Today = {today.year(), today.month(), today.day()};
    std::vector<std::string> lines;
    ImportResult result = ImportSpreadsheet(
        *bytes, options, [&lines](std::string&& line) { lines.push_back(std::move(line)); });
    result.Content.ExamineeLines = std::move(lines);
    if (result.Imported == 0) {
        std::string message = ImportTexts::NothingImported();
        for (const std::string& line : ImportSummaryLines(result)) {
            message += "\n" + line;
        }
        throw MirdaError(message);
    }
    return result;
}

QStringList SummaryOf(const ImportResult& result) {
    QStringList summary;
    for (const std::string& line : ImportSummaryLines(result)) {
        summary << TextToQString(line);
    }
    return summary;
}

} // namespace

// The input is read before the target is asked for, so that a file that cannot be imported is
// reported at once. Nothing is written until the user has seen the summary and agreed; changes
// on screen that are not committed are settled last, as before opening a file.
void TForm1::File_ImportExecute() {
    FileChoice source;
    source.Caption = FileTexts::ImportSourceCaption();
    source.Folder = PathToQString(settings_.DataFolder);
    source.Filter = FileTexts::ImportFilter();
    const QString input = prompts_->ChooseOpenFile(this, source);
    if (input.isEmpty()) {
        return;
    }
    const ImportResult result = ImportFile(input);
    FileChoice target;
    target.Caption = FileTexts::ImportTargetCaption();
    target.Folder = DataFileFolder();
    target.Filter = FileTexts::DataFileFilter();
    target.DefaultSuffix = QStringLiteral("csv");
    const QString output = prompts_->ChooseSaveFile(this, target);
    OwnerLock lock;
    if (output.isEmpty() ||
        !prompts_->AskYesNo(this, FileTexts::ImportCaption(),
                            FileTexts::ImportQuestion(SummaryOf(result), output)) ||
        !MayOverwrite(output) || !SettleUncommittedChanges() ||
        !LockForNewFile(QStringToPath(output), lock)) {
        return;
    }
    // A failed write leaves the file open as it was, with its own lock (`lock` goes with it).
    WriteExamineeFile(QStringToPath(output), result.Content);
    AdoptNewFileLock(QStringToPath(output), std::move(lock));
    OpenWorkingFile(output);
}
