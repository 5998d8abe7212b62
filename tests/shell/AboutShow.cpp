// Shows the about box or the help window for a look at them: about_show about|help1|help10 [ms]
// The window closes by itself after the given milliseconds (default: stays open).
#include "shell/about/UAbort.h"
#include "shell/help/Help.h"

#include <QApplication>
#include <QFont>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("about");
    if (argc > 2) {
        QTimer::singleShot(QString::fromLocal8Bit(argv[2]).toInt(), &application,
                           &QApplication::quit);
    }
    if (what == QStringLiteral("about")) {
        TAboutBox box;
        box.exec();
        return 0;
    }
    // This program is not mirda: show the help file that the build puts beside mirda.
    SetHelpFile(QCoreApplication::applicationDirPath() + QStringLiteral("/mirda.hlp"));
    ShowHelpContext(what == QStringLiteral("help10") ? 10 : 1);
    return application.exec();
}
