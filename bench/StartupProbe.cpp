// Start-up to the first painting of the main window (its start dialog cancelled at once), or
// with --bare to a bare QMainWindow of the same size with a menu and a status bar. Prints the
// process's CPU time in milliseconds at that moment and ends. The main window starts as the
// program starts it (ProgramWindows), with a settings file of its own in a new folder.
#include "QuietPrompts.h"

#include "shell/app/ProgramWindows.h"
#include "shell/mainwindow/UMain.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/resource.h>

namespace {

double CpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1000.0 +
               static_cast<double>(time.tv_usec) / 1000.0;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Reports and quits once the window has been painted.
class PaintWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            QTimer::singleShot(0, [] {
                std::printf("%.1f\n", CpuMilliseconds());
                QApplication::exit(0); // not quit(): that would close the window and save
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool reported_ = false;
};

} // namespace

int main(int argc, char** argv) {
    const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
    QApplication application(argc, argv);
    PaintWatch watch;
    std::unique_ptr<QMainWindow> bareWindow;
    std::unique_ptr<ProgramWindows> program;
    QMainWindow* window = nullptr;
    QTemporaryDir folder;
    if (bare) {
        bareWindow = std::make_unique<QMainWindow>();
        bareWindow->menuBar()
            ->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"))
            ->addAction(QStringLiteral("終了(&X)"));
        bareWindow->setStatusBar(new QStatusBar(bareWindow.get()));
        bareWindow->resize(800, 600);
        window = bareWindow.get();
    } else {
        program = std::make_unique<ProgramWindows>(std::make_unique<QuietPrompts>());
        TForm1& form = program->MainWindow();
        form.SetSettingsFile(
            Path(QDir(folder.path()).filePath(QStringLiteral("mirda.ini")).toStdString()));
        window = &form;
    }
    window->installEventFilter(&watch);
    window->show();
    return QApplication::exec();
}
