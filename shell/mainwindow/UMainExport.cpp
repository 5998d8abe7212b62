// ｴｷｽﾎﾟｰﾄ...: the aptitude scores of every examinee of the working file, through the table now
// loaded, into a file the user chooses.
#include "shell/mainwindow/UMain.h"

#include "datafile/class/AptitudeExport.h"
#include "graphics/QtBoundary.h"
#include "shell/services/FileTexts.h"

#include <QFileInfo>

// The lines are built before the overwrite question; No discards them.
void TForm1::File_ExportExecute() {
    FileChoice choice;
    choice.Folder = DataFileFolder();
    choice.Filter = FileTexts::DataFileFilter();
    choice.DefaultSuffix = QStringLiteral("csv");
    const QString target = prompts_->ChooseSaveFile(this, choice);
    if (target.isEmpty()) {
        return;
    }
    const std::vector<std::string> lines =
        BuildExportLines(workingFile_.ExamineeLines(), sheet_.Table);
    if (QFileInfo::exists(target) &&
        !prompts_->AskYesNo(this, FileTexts::OverwriteCaption(), FileTexts::OverwriteQuestion())) {
        return;
    }
    WriteExportFile(QStringToPath(target), lines);
}
