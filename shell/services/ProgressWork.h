#pragma once

#include <QString>

#include <functional>

class QWidget;

// How long a wait may last before the user is shown that the program works: about a blink.
constexpr int BlinkMilliseconds = 150;

// Runs `work` on a thread of its own while this thread keeps the windows painted (the user's
// input waits until the work is done) and, when the work takes longer than a blink, shows a
// progress window with `label` over `parent`. `work` must not touch any widget. An exception
// from `work` is thrown again here.
void RunShowingProgress(QWidget* parent, const QString& label, const std::function<void()>& work);
