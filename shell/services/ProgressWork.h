#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <exception>
#include <functional>
#include <thread>

class QProgressDialog;
class QWidget;

// How long a wait may last before the user is shown that the program works: about a blink.
constexpr int BlinkMilliseconds = 300;

// Work done on a thread of its own while this thread goes on: the windows keep painting and
// taking input, so the caller keeps from the user whatever must wait for the work. Once the
// work has ended, `done` is called on this thread with the work's failure (null when it
// succeeded); `done` must not destroy this object. When the work outlasts `progressAfter`
// milliseconds (at once for 0), a progress window with `label` shows over `parent` until the
// work ends; it blocks no window. `work` must not touch any widget.
class ProgressWork : public QObject {
public:
    using Done = std::function<void(std::exception_ptr failure)>;

    ProgressWork(QWidget* parent, const QString& label, int progressAfter,
                 std::function<void()> work, Done done);
    // Waits for the work to end; `done` is not called then.
    ~ProgressWork() override;
    ProgressWork(const ProgressWork&) = delete;
    ProgressWork& operator=(const ProgressWork&) = delete;

    // True until the work has ended and `done` has been called, or the work was abandoned.
    bool Running() const;
    // No one waits for the work any more: its progress window goes (or never shows) and `done`
    // is not called. The work itself runs to its end, which the destructor waits for.
    void Abandon();

private:
    void ShowProgress();
    void HideProgress();
    void Finish();

    QWidget* parent_;
    QString label_;
    Done done_;
    std::exception_ptr failure_; // written by the worker before it says it has ended
    QTimer progressDelay_;
    QPointer<QProgressDialog> progress_;
    std::thread worker_;
};
