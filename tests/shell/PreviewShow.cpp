// Shows the main window's print preview, or prints its report page into a PDF file, for a look
// at them (not a test): preview_show preview [ms] | preview_show print OUT.pdf |
// preview_show setup (the printer setup dialog)
// The examinee gets made-up raw scores; the tables are those beside this program.
#include "graphics/FontFaces.h"
#include "shell/mainwindow/UMain.h"
#include "shell/printing/UPreview.h"
#include "shell/services/QtPrompts.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

namespace {

// The program's prompts, but a print dialog answers "print into this PDF file".
class PdfPrompts : public QtPrompts {
public:
    explicit PdfPrompts(QString path) : path_(std::move(path)) {}
    int RunDialog(QDialog& dialog) override {
        if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) {
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(path_);
            return QDialog::Accepted;
        }
        return QtPrompts::RunDialog(dialog);
    }

private:
    QString path_;
};

void EnterMadeUpExaminee(TForm1& form) {
    const char* raw[] = {"120", "25", "30", "14", "40", "22", "18", "16", "35", "50",
                         "45",  "30", "31", "33", "29", "30", "32", "25", "27"};
    for (int k = 0; k < 19; ++k) {
        const QString name = QStringLiteral("EditEx%1").arg(k + 1);
        form.findChild<QLineEdit*>(name)->setText(QString::fromLatin1(raw[k]));
    }
    form.findChild<QLineEdit*>(QStringLiteral("ed_PName"))->setText(QStringLiteral("見本　太郎"));
    form.findChild<QLineEdit*>(QStringLiteral("ed_PNum"))->setText(QStringLiteral("12"));
    form.ConvertAllEntries();
    form.UpdateResults();
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    InstallFaceSubstitutions();
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("preview");
    const QString argument = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    TForm1 form(std::make_unique<PdfPrompts>(argument));
    TFPreview preview;
    form.SetPreviewWindow(&preview);
    form.show();
    EnterMadeUpExaminee(form);
    const char* command = what == QStringLiteral("print")   ? "File_Print"
                          : what == QStringLiteral("setup") ? "File_PrinterSetup"
                                                            : "File_Preview";
    if (what != QStringLiteral("print") && !argument.isEmpty()) {
        QTimer::singleShot(argument.toInt(), &preview, &QDialog::accept);
    }
    form.findChild<QAction*>(QString::fromLatin1(command))->trigger();
    return 0;
}
