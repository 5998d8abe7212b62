#pragma once

#include <QString>

// Maps the face names that the drawing routines ask for to the installed IPA faces
// ("ＭＳ ゴシック" -> IPAGothic, "ＭＳ 明朝" -> IPAMincho, "ＭＳ Ｐ明朝" -> IPAPMincho,
// "ＭＳ Ｐゴシック" -> IPAPGothic). Call once after the Qt application exists.
void InstallFaceSubstitutions();

// The installed face that stands for `face` (the face itself when none does). A font made with
// it is the font that the substitution gives, found without first searching for the face
// asked for and for fallbacks to it.
QString InstalledFace(const QString& face);
