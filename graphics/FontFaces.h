#pragma once

// Maps the face names that the drawing routines ask for to the installed IPA faces
// ("ＭＳ ゴシック" -> IPAGothic, "ＭＳ 明朝" -> IPAMincho, "ＭＳ Ｐ明朝" -> IPAPMincho,
// "ＭＳ Ｐゴシック" -> IPAPGothic). Call once after the Qt application exists.
void InstallFaceSubstitutions();
