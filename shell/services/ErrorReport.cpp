/*
 * Turns exceptions into message text and runs handler bodies so that a standard exception ends in
 * a prompt. Messages travel as CP932 bytes and become Unicode only for display.
 */
#include "shell/services/ErrorReport.h"

#include "datafile/io/FileWriteError.h"
#include "graphics/QtBoundary.h"
#include "shell/services/Prompts.h"
#include "text/MirdaError.h"

#include <exception>

QString ErrorReportText(const std::string& cp932Message) {
    std::string text = cp932Message;
    // The cast matters where char is signed: CP932 bytes from 0x80 up would otherwise compare as
    // negative, below '.'. An empty message stays empty.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        text += '.';
    }
    return TextToQString(text);
}

MirdaError AppError(const QString& message) {
    return MirdaError(QStringToText(message));
}

QString ErrorReportDetails(const std::exception& error) {
    const auto* writeError = dynamic_cast<const FileWriteError*>(&error);
    return writeError != nullptr ? TextToQString(writeError->DetailedMessage()) : QString();
}

void RunGuarded(Prompts& prompts, QWidget* parent, const std::function<void()>& body,
                const std::function<void(const QString& details)>& tellDetails) {
    try {
        body();
    } catch (const std::exception& error) {
        // Core errors (MirdaError) carry CP932 text; the few library errors are ASCII, which
        // CP932 leaves as it is.
        const QString details = ErrorReportDetails(error);
        // Runs before the prompt, so the details are already passed on when it appears. Exceptions
        // not derived from std::exception are not caught here.
        if (tellDetails && !details.isEmpty()) {
            tellDetails(details);
        }
        prompts.ShowError(parent, ErrorReportText(error.what()), details);
    }
}
