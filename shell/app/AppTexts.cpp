#include "AppTexts.h"

namespace AppTexts {

QString ApplicationTitle() {
    return QStringLiteral("ミルダくん！");
}

QString MainWindowCaption() {
    return QStringLiteral("ミルダくん！ for Windows ver.1");
}

QString StartingFileArgument() {
    return QStringLiteral("起動時に作業ファイルとして開くデータファイル");
}

} // namespace AppTexts
