#include "graphics/FontFaces.h"

#include <QFont>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

struct Substitution {
    const char16_t* Requested;
    const char16_t* Installed;
};

// The fixed faces give a full-width character exactly one em and a half-width one half an em,
// which the criterion cells and the right-aligned numbers depend on.
constexpr Substitution Substitutions[] = {
    {u"ＭＳ ゴシック", u"IPAGothic"},
    {u"ＭＳ 明朝", u"IPAMincho"},
    {u"ＭＳ Ｐ明朝", u"IPAPMincho"},
    {u"ＭＳ Ｐゴシック", u"IPAPGothic"},
};

} // namespace

void InstallFaceSubstitutions() {
    for (const Substitution& substitution : Substitutions) {
        QFont::insertSubstitutions(QString::fromUtf16(substitution.Requested),
                                   QStringList{QString::fromUtf16(substitution.Installed)});
    }
}

QString InstalledFace(const QString& face) {
    const auto found =
        std::find_if(std::begin(Substitutions), std::end(Substitutions),
                     [&face](const Substitution& s) { return face == QStringView(s.Requested); });
    return found != std::end(Substitutions) ? QString::fromUtf16(found->Installed) : face;
}
