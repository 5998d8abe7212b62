/*
 * Creates one Qt application on the first call that finds none, choosing its platform beforehand
 * because Qt reads the variable during construction.
 */
#include "graphics/HeadlessApplication.h"

#include "graphics/FontFaces.h"

#include <QGuiApplication>

void EnsureHeadlessGuiApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt keeps references to these arguments, so they must live as long as the application.
    static int argc = 1;
    static char name[] = "mirda";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    InstallFaceSubstitutions();
}
