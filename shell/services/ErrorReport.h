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

// What the error report shows as its detailed text: for a file that could not be written, the
// file and the system's reason ("ファイル OUT.csv を作成できません:
// デバイスに空き領域がありません", as mirda-cli says it); empty for any other error.
QString ErrorReportDetails(const std::exception& error);

// Runs one event handler's body. An error it raises ends the body and is shown by the
// application's error report through `prompts`, with its details (ErrorReportDetails); the
// program goes on. `tellDetails`, when given, also receives details that are not empty (for a
// status bar).
void RunGuarded(Prompts& prompts, QWidget* parent, const std::function<void()>& body,
                const std::function<void(const QString& details)>& tellDetails = {});
