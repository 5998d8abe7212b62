#pragma once

// Sets the platform for a test program before its application starts: offscreen (unless
// another platform was asked for), with one screen of width x height device pixels at 96 dpi,
// windows framed as by a window manager. The default offscreen screen (800 x 600) is smaller
// than the main window, which the window would then fit into the screen.
void UseOffscreenScreen(int width, int height);

// Removes the screen's description, once the application has read it.
void ForgetOffscreenScreen();
