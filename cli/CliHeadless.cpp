#include "cli/CliHeadless.h"

#include "graphics/HeadlessApplication.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace {

void ReportQtErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    }
}

} // namespace

void StartHeadlessDrawing() {
    qInstallMessageHandler(ReportQtErrorsOnly);
    EnsureHeadlessGuiApplication();
}
