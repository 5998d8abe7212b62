#include "shell/help/Help.h"

#include "datafile/settings/DataFolders.h"
#include "graphics/QtBoundary.h"
#include "shell/help/HelpWindow.h"
#include "shell/services/AppTexts.h"
#include "shell/services/ErrorReport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

namespace {

QString& HelpFilePath() {
    static QString path;
    return path;
}

QPointer<HelpWindow>& Window() {
    static QPointer<HelpWindow> window;
    return window;
}

// The window, made and filled from the help file when needed. The window keeps nobody from
// quitting: it closes with the program, as a help viewer of its own would.
HelpWindow& PreparedWindow() {
    QPointer<HelpWindow>& window = Window();
    if (window.isNull()) {
        window = new HelpWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setAttribute(Qt::WA_QuitOnClose, false);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, [] { delete Window(); });
    }
    if (!window->LoadHelpFile(HelpFile())) {
        const QString path = HelpFile();
        delete window;
        throw AppError(AppTexts::CannotOpenHelpFile(path));
    }
    return *window;
}

void Present(HelpWindow& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

QString HelpFileOf(const QString& programFile) {
    const QFileInfo program(programFile);
    const QString folder = program.path();
    const QString stem =
        program.completeBaseName().isEmpty() ? program.fileName() : program.completeBaseName();
    return folder + QLatin1Char('/') + stem + QStringLiteral(".hlp");
}

QString ProgramHelpFile() {
    const QString name = QFileInfo(HelpFileOf(QCoreApplication::applicationFilePath())).fileName();
    return PathToQString(FindDataFile(QStringToPath(name).Bytes()));
}

void SetHelpFile(const QString& path) {
    HelpFilePath() = path;
}

QString HelpFile() {
    if (HelpFilePath().isEmpty()) {
        return ProgramHelpFile();
    }
    return HelpFilePath();
}

void ShowHelpContents() {
    HelpWindow& window = PreparedWindow();
    window.ShowContents();
    Present(window);
}

void ShowHelpContext(int contextNumber) {
    HelpWindow& window = PreparedWindow();
    window.ShowContext(contextNumber);
    Present(window);
}

HelpWindow* OpenHelpWindow() {
    return Window().data();
}
