#include "ErrorReport.h"

#include "Cp932.h"
#include "Prompts.h"

#include <exception>

QString ErrorReportText(const std::string& cp932Message) {
    std::string text = cp932Message;
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        text += '.';
    }
    return QString::fromStdString(Cp932::ToUtf8(text));
}

void RunGuarded(Prompts& prompts, QWidget* parent, const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& error) {
        // Core errors (MirdaError) carry CP932 text; the few library errors are ASCII, which
        // CP932 leaves as it is.
        prompts.ShowError(parent, ErrorReportText(error.what()));
    }
}
