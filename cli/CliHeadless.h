#pragma once

// Prepares drawing without a window for a command that writes pages: a headless Qt GUI
// application (see EnsureHeadlessGuiApplication), whose notes about the platform are kept off
// standard error so that only its errors mix with the command's own output.
void StartHeadlessDrawing();
