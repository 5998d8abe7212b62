#include "OffscreenScreen.h"
#include "graphics/FontFaces.h"

#include <QApplication>

#include <gtest/gtest.h>

// Window tests need one application object with the program's faces; they run headless
// unless told otherwise, on a screen of 1280 x 1024 pixels.
int main(int argc, char* argv[]) {
    UseOffscreenScreen(1280, 1024);
    QApplication application(argc, argv);
    ForgetOffscreenScreen();
    InstallFaceSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
