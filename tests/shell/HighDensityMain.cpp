#include "OffscreenScreen.h"
#include "graphics/FontFaces.h"

#include <QApplication>

#include <gtest/gtest.h>

// The window tests of a high-density screen: every logical pixel is two device pixels, on a
// screen of 1280 x 1024 logical pixels.
int main(int argc, char* argv[]) {
    UseOffscreenScreen(2560, 2048);
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    ForgetOffscreenScreen();
    InstallFaceSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
