#pragma once

class QWidget;

// Closes `window` as the user would (the working file and the settings are saved, its lock is
// given up) when the process receives SIGTERM or SIGHUP, as a session manager or `kill` sends
// them at logout, or SIGINT, as Ctrl+C in the terminal that started it sends, instead of ending
// without saving. Modal dialogs open then (a message, the summary, the preview) are closed
// first, as the clerk closes them (キャンセル, いいえ, or OK), and the code behind them goes on
// before the window closes and writes. Call once, after the window exists.
void CloseOnTerminationSignal(QWidget* window);
