#include "shell/app/TerminationSignal.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

// How long to wait for an event loop that runs without a modal dialog to return.
constexpr int NestedLoopMilliseconds = 50;

// Only async-signal-safe work here: one byte into the pipe wakes the event loop.
void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
}

// Each modal dialog open is closed in turn, as its close button closes it (キャンセル, いいえ, or
// the OK of a message), and the code that ran it goes on with that answer. Once no dialog is left
// and every nested event loop has returned to the application's own, the window is closed as the
// user closes it: never from inside a dialog's loop, whose code would go on after the window had
// written its file and settings. A dialog that will not close without an answer is left open,
// and the window with it.
void CloseWithItsDialogs(const QPointer<QWidget>& window) {
    if (!window) {
        return;
    }
    const auto again = [window] { CloseWithItsDialogs(window); };
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        if (dialog->close()) {
            QTimer::singleShot(0, window, again);
        }
        return;
    }
    if (QThread::currentThread()->loopLevel() > 1) {
        QTimer::singleShot(NestedLoopMilliseconds, window, again);
        return;
    }
    window->close();
}

} // namespace

void CloseOnTerminationSignal(QWidget* window) {
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window,
                     [window = QPointer<QWidget>(window)] {
                         char byte = 0;
                         [[maybe_unused]] const ssize_t read = ::read(signalPipe[0], &byte, 1);
                         CloseWithItsDialogs(window);
                     });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int ending : {SIGTERM, SIGHUP, SIGINT}) {
        sigaction(ending, &action, nullptr);
    }
}
