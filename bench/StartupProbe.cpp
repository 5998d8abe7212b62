// Start-up of the program, measured in the process's CPU time (and, run under callgrind, in
// instructions) up to a moment of the start, printed in milliseconds before the probe ends:
//   startup_probe                 the main window's first painting, its start dialog
//                                 cancelled at once (as when a file is given)
//   startup_probe --start-dialog  the first frame a user sees without a file: the start
//                                 dialog painted
//   startup_probe --bare          a bare QMainWindow of the same size with a menu and a status
//                                 bar, painted
//   startup_probe --file=FILE     the main window's first painting with FILE given at start-up
//                                 (as `mirda FILE`)
//   startup_probe --open=FILE     the main window with FILE given at start, closed as a clerk
//                                 closes it once the file is read (its peak memory, against the
//                                 bare window's, is what holding the file costs)
// With --settled the probe waits instead until the window, once painted, has been quiet for a
// second after its last painting (a window manager may resize and repaint it after mapping) and
// prints "CPU_MS paints=N resizes=M": the paintings and resizes of the window after it was shown.
// With --trace the probe also writes to stderr, as they come, the window's resizes, moves, state
// changes and paintings after it was shown, with their sizes and places.
// The main window starts as the program starts it (ProgramWindows), with a settings file of
// its own in a new folder.
#include "QuietPrompts.h"

#include "shell/app/ProgramWindows.h"
#include "shell/mainwindow/UMain.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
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

// Ends the probe without closing any window (closing the main window would save settings).
[[noreturn]] void Report(const char* extra = "") {
    std::printf("%.1f%s\n", CpuMilliseconds(), extra);
    std::fflush(stdout);
    std::_Exit(0);
}

// Watches one window (installed on the application, to see its widgets too): reports after the
// window's first painting, or, settling, once the window has been neither painted whole nor
// resized for a second (a blinking text cursor repaints its field alone and keeps no one
// waiting).
class PaintWatch : public QObject {
public:
    PaintWatch(bool settle, bool trace) : settle_(settle), trace_(trace) {
        quiet_.setSingleShot(true);
        quiet_.setInterval(1000);
        QObject::connect(&quiet_, &QTimer::timeout, [this] {
            char counts[64];
            std::snprintf(counts, sizeof counts, " paints=%d widget_paints=%d resizes=%d", paints_,
                          widgetPaints_, resizes_);
            Report(counts);
        });
    }
    void Watch(QWidget* window) { window_ = window; }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_) {
            Count(event);
        }
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            ++widgetPaints_;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Count(QEvent* event) {
        if (trace_ && shown_) {
            Trace(event);
        }
        if (event->type() == QEvent::Resize && shown_) {
            ++resizes_;
        } else if (event->type() == QEvent::Show) {
            shown_ = true;
        } else if (event->type() == QEvent::Paint && ++paints_ == 1 && !settle_) {
            // Posted before what the window queues from its painting, which is not measured.
            QMetaObject::invokeMethod(
                QApplication::instance(), [] { Report(); }, Qt::QueuedConnection);
        }
        if (settle_ && paints_ > 0 &&
            (event->type() == QEvent::Resize || event->type() == QEvent::Paint)) {
            quiet_.start();
        }
    }

    void Trace(QEvent* event) const {
        const QRect place = window_->geometry();
        const char* what = event->type() == QEvent::Resize              ? "resize"
                           : event->type() == QEvent::Move              ? "move"
                           : event->type() == QEvent::Paint             ? "paint"
                           : event->type() == QEvent::WindowStateChange ? "state"
                                                                        : nullptr;
        if (what != nullptr) {
            std::fprintf(stderr, "%s %dx%d+%d+%d state=%d\n", what, place.width(), place.height(),
                         place.x(), place.y(), static_cast<int>(window_->windowState()));
        }
    }

    QWidget* window_ = nullptr;
    bool settle_;
    bool trace_;
    bool shown_ = false;
    int paints_ = 0;
    int widgetPaints_ = 0;
    int resizes_ = 0;
    QTimer quiet_;
};

// Prompts that show the start dialog for real and end the probe once it is painted.
class StartDialogPrompts : public QuietPrompts {
public:
    int RunDialog(QDialog& dialog) override {
        watch_.Watch(&dialog);
        QApplication::instance()->installEventFilter(&watch_);
        return dialog.exec();
    }

private:
    PaintWatch watch_{false, false};
};

std::unique_ptr<QMainWindow> BareWindow() {
    auto window = std::make_unique<QMainWindow>();
    window->menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"))->addAction(QStringLiteral("終了(&X)"));
    window->setStatusBar(new QStatusBar(window.get()));
    window->resize(800, 600);
    return window;
}

bool HasOption(int argc, char** argv, const char* option) {
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], option) == 0) {
            return true;
        }
    }
    return false;
}

// The value of "--name=VALUE" given as `prefix` "--name=", or nullptr.
const char* OptionValue(int argc, char** argv, const char* prefix) {
    for (int k = 1; k < argc; ++k) {
        if (std::strncmp(argv[k], prefix, std::strlen(prefix)) == 0) {
            return argv[k] + std::strlen(prefix);
        }
    }
    return nullptr;
}

// Once the start-up is done (the file read), the window is closed as the user closes it (a
// save that finds nothing to write, the settings, the lock beside the file let go).
void CloseOnceStarted(TForm1& form, const char* file) {
    form.SetStartingFile(Path(file));
    QObject::connect(
        &form, &TForm1::StartupDone, &form,
        [&form] {
            form.close();
            Report();
        },
        Qt::QueuedConnection);
}

} // namespace

int main(int argc, char** argv) {
    const bool bare = HasOption(argc, argv, "--bare");
    const bool startDialog = HasOption(argc, argv, "--start-dialog");
    QApplication application(argc, argv);
    PaintWatch watch(HasOption(argc, argv, "--settled"), HasOption(argc, argv, "--trace"));
    std::unique_ptr<QMainWindow> bareWindow;
    std::unique_ptr<ProgramWindows> program;
    QMainWindow* window = nullptr;
    QTemporaryDir folder;
    if (bare) {
        bareWindow = BareWindow();
        window = bareWindow.get();
    } else {
        std::unique_ptr<Prompts> prompts;
        if (startDialog) {
            prompts = std::make_unique<StartDialogPrompts>();
        } else {
            prompts = std::make_unique<QuietPrompts>();
        }
        program = std::make_unique<ProgramWindows>(std::move(prompts));
        TForm1& form = program->MainWindow();
        form.SetSettingsFile(
            Path(QDir(folder.path()).filePath(QStringLiteral("mirda.ini")).toStdString()));
        if (const char* file = OptionValue(argc, argv, "--file=")) {
            form.SetStartingFile(Path(file));
        }
        window = &form;
        if (const char* file = OptionValue(argc, argv, "--open=")) {
            CloseOnceStarted(form, file);
        }
    }
    if (OptionValue(argc, argv, "--open=") == nullptr) {
        watch.Watch(window);
        application.installEventFilter(&watch);
    }
    window->show();
    return QApplication::exec();
}
