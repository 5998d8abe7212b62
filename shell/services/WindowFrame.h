#pragma once

#include <QMargins>

#include <optional>

class QWidget;

// The frame that the window manager will put around `window`, asked of it before the window is
// mapped (_NET_REQUEST_FRAME_EXTENTS, of the X window managers' conventions), so that the window
// can take its final size and state before it is first laid out and painted. Nothing where the
// platform is not X11, where the window manager does not offer the request, or where it does not
// answer within 100 ms. Call it before the window is mapped (from its show event at the latest);
// it creates the native window where there is none yet.
std::optional<QMargins> AskFrameMargins(QWidget& window);
