#pragma once

#include "text/MirdaError.h"

#include <QString>

#include <functional>
#include <string>

class Prompts;
class QWidget;

// The text the error report shows for a core error message (CP932 bytes): the message in
// Unicode, followed by "." when its last byte sorts after "." (so a message ending in a
// Japanese character or a letter gets a full stop, one ending in ")" or "." does not).
QString ErrorReportText(const std::string& cp932Message);

// The core's error for a message of the application's own (CP932 inside, as every core error).
MirdaError AppError(const QString& message);

// Runs one event handler's body. An error it raises ends the body and is shown by the
// application's error report through `prompts`; the program goes on.
void RunGuarded(Prompts& prompts, QWidget* parent, const std::function<void()>& body);
