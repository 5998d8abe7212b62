#pragma once

// For drawing outside the window program (the command line, tests): makes sure a Qt GUI
// application exists, on the offscreen platform when no platform is chosen and no display is
// present, with the face substitutions installed. Does nothing when an application exists.
void EnsureHeadlessGuiApplication();
