#include "shell/services/ProgramIcon.h"

// The resources live in a static library, whose registration the linker would drop unless a
// used function names it. Q_INIT_RESOURCE declares the registration function in the enclosing
// namespace, so this stays outside any.
static void RegisterResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(mirda);
        return true;
    }();
    (void)registered;
}

QPixmap ProgramIconPixmap() {
    RegisterResources();
    return QPixmap(QStringLiteral(":/mirda/mirda.xpm"));
}

QIcon ProgramIcon() {
    return QIcon(ProgramIconPixmap());
}
