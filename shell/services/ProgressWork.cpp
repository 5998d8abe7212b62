#include "shell/services/ProgressWork.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <exception>
#include <thread>

void RunShowingProgress(QWidget* parent, const QString& label, const std::function<void()>& work) {
    QEventLoop loop;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        // Queued to this thread: it ends the loop once the loop runs, also when the work ended
        // before the loop began.
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    QProgressDialog progress(label, QString(), 0, 0, parent);
    progress.setObjectName(QStringLiteral("WorkProgress"));
    progress.setCancelButton(nullptr);
    progress.setWindowModality(Qt::WindowModal);
    QTimer::singleShot(BlinkMilliseconds, &progress, [&progress] { progress.show(); });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    if (failure) {
        std::rethrow_exception(failure);
    }
}
