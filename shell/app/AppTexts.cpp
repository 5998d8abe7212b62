#include "AppTexts.h"

namespace AppTexts {

QString ApplicationTitle() {
    return QStringLiteral("ミルダくん！");
}

QString MainWindowCaption() {
    return QStringLiteral("ミルダくん！ for Windows ver.1");
}

} // namespace AppTexts
