#pragma once

#include "datafile/settings/SettingsFile.h"

// The saved frame of the main window fitted into `area` (the free area of the screen it opens
// on: without panels and docks), edge by edge: a frame that fits stays as saved; one wider or
// taller than the area takes the area's width or height; one that sticks out is moved back in.
// A change of scale or monitor so never opens the window with its buttons off the screen. Pure.
WindowBounds FitFrameToArea(const WindowBounds& saved, const WindowBounds& area);
