#include "shell/services/ProgressWork.h"

#include <QProgressDialog>

#include <utility>

ProgressWork::ProgressWork(QWidget* parent, const QString& label, int progressAfter,
                           std::function<void()> work, Done done)
    : parent_(parent), label_(label), done_(std::move(done)) {
    if (progressAfter <= 0) {
        ShowProgress();
    } else {
        progressDelay_.setSingleShot(true);
        connect(&progressDelay_, &QTimer::timeout, this, [this] { ShowProgress(); });
        progressDelay_.start(progressAfter);
    }
    worker_ = std::thread([this, work = std::move(work)] {
        try {
            work();
        } catch (...) {
            failure_ = std::current_exception();
        }
        // Queued to this thread; dropped unseen when this object is gone by then.
        QMetaObject::invokeMethod(
            this, [this] { Finish(); }, Qt::QueuedConnection);
    });
}

ProgressWork::~ProgressWork() {
    if (worker_.joinable()) {
        worker_.join();
    }
    HideProgress();
}

bool ProgressWork::Running() const {
    return static_cast<bool>(done_);
}

void ProgressWork::Abandon() {
    done_ = nullptr;
    progressDelay_.stop();
    HideProgress();
}

// A busy indicator without a cancel button, over the window but blocking none, and taking
// neither the activation nor the focus from it.
void ProgressWork::ShowProgress() {
    progress_ = new QProgressDialog(label_, QString(), 0, 0, parent_);
    progress_->setObjectName(QStringLiteral("WorkProgress"));
    progress_->setCancelButton(nullptr);
    progress_->setWindowModality(Qt::NonModal);
    progress_->setAttribute(Qt::WA_ShowWithoutActivating);
    progress_->show();
}

void ProgressWork::HideProgress() {
    delete progress_.data();
}

void ProgressWork::Finish() {
    worker_.join();
    progressDelay_.stop();
    HideProgress();
    if (Done done = std::exchange(done_, nullptr)) {
        done(failure_);
    }
}
