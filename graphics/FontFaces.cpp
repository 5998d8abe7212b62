#include "FontFaces.h"

#include <QFont>
#include <QString>
#include <QStringList>

void InstallFaceSubstitutions() {
    struct Substitution {
        const char* Requested;
        const char* Installed;
    };
    // The fixed faces give a full-width character exactly one em and a half-width one half an
    // em, which the criterion cells and the right-aligned numbers depend on.
    static const Substitution substitutions[] = {
        {"ＭＳ ゴシック", "IPAGothic"},
        {"ＭＳ 明朝", "IPAMincho"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"},
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
    };
    for (const Substitution& substitution : substitutions) {
        QFont::insertSubstitutions(QString::fromUtf8(substitution.Requested),
                                   QStringList{QString::fromUtf8(substitution.Installed)});
    }
}
