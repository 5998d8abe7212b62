// The settings file: the window's placement and state and the folder of the working file, read
// at the first showing and written at closing. Left, Top, Width and Height are the edges of
// the window's frame, both when they are written and when they are applied.
#include "shell/mainwindow/UMain.h"

#include "datafile/settings/SettingsFile.h"
#include "datafile/settings/WindowFit.h"
#include "shell/services/WindowFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

constexpr int32_t StatusMinimised = 1;
constexpr int32_t StatusMaximised = 2;
constexpr QSize DesignedMinimumSize(800, 600);

} // namespace

// Places the window by the settings (800 x 600 centred without them), its frame fitted into
// the free area of the screen it was closed on (the window's screen when that one is gone). The
// saved state waits for the end of the start-up; the data folder defaults to the program's own
// folder when the tables lie there, else to the user's home folder.
void TForm1::ReadSettings() {
    const QRect screenArea = screen()->geometry();
    const MirdaSettings settings = ReadSettingsFile(
        settingsFile_, screenArea.width(), screenArea.height(), StartingDataFolder(tableFolders_));
    const QRect saved(settings.Bounds.Left, settings.Bounds.Top, settings.Bounds.Width,
                      settings.Bounds.Height);
    const QScreen* home = QGuiApplication::screenAt(saved.center());
    const QRect available = (home != nullptr ? home : screen())->availableGeometry();
    const WindowBounds fitted = FitFrameToArea(
        settings.Bounds, {available.x(), available.y(), available.width(), available.height()});
    LimitFrameSize();
    PlaceFrame(QRect(fitted.Left, fitted.Top, fitted.Width, fitted.Height));
    settings_ = settings;
    KeepWindowBounds();
}

// The frame's top left corner at the frame's place. Before the window manager has framed the
// window its frame is not known: the window system is then asked to put the frame's corner
// there (the window's place includes the frame), and the inside takes the frame's size once
// the frame is known (FitFrameWhenKnown). A window manager that tells the frame it will put
// around the window before the window is mapped lets the inside take its final size at once,
// so that the window is laid out and painted once, not again when it is framed.
void TForm1::PlaceFrame(const QRect& frame) {
    const QMargins margins = FrameMargins();
    frameToldBeforeMapping_ = false;
    QMargins inside = margins;
    if (margins.isNull()) {
        const std::optional<QMargins> told = AskFrameMargins(*this);
        frameToldBeforeMapping_ = told.has_value();
        inside = told.value_or(QMargins());
    }
    resize(frame.size().shrunkBy(inside));
    move(frame.topLeft());
    if (margins.isNull() && windowHandle() != nullptr) {
        windowHandle()->setFramePosition(frame.topLeft());
    }
    pendingFrame_ = margins.isNull() ? std::optional<QRect>(frame) : std::nullopt;
}

// The inside is never smaller than 800 x 600, unless the screen's free area is (a large scale
// factor): the window can always be maximised.
void TForm1::LimitFrameSize() {
    setMinimumSize(DesignedMinimumSize.boundedTo(screen()->availableGeometry().size()));
}

// The frame as the window system reports it now (none before the window is framed).
QMargins TForm1::FrameMargins() const {
    const QWindow* window = windowHandle();
    return window != nullptr ? window->frameMargins() : QMargins();
}

// Once the frame is known, the inside takes the frame's size read at start-up less the frame,
// unless the window is maximised or minimised by then.
void TForm1::FitFrameWhenKnown() {
    const QMargins margins = FrameMargins();
    if (!pendingFrame_ || margins.isNull()) {
        return;
    }
    const QRect frame = *pendingFrame_;
    pendingFrame_.reset();
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
        resize(frame.size().shrunkBy(margins));
    }
    ApplyWaitingWindowState();
}

// Activated without a frame (no window manager, or one that draws none): the window stays as
// placed and takes its saved state now.
void TForm1::StopWaitingForFrame() {
    FitFrameWhenKnown();
    pendingFrame_.reset();
    ApplyWaitingWindowState();
}

// The saved state waits for the frame, so that the size restored later is the frame's; with
// the frame told before mapping, the window is mapped in its state at once.
void TForm1::ApplySavedWindowState() {
    stateWaitsForFrame_ = true;
    if (!pendingFrame_ || frameToldBeforeMapping_) {
        ApplyWaitingWindowState();
    }
}

// Another stored state than minimised or maximised leaves the window as it is placed.
void TForm1::ApplyWaitingWindowState() {
    if (!stateWaitsForFrame_) {
        return;
    }
    stateWaitsForFrame_ = false;
    if (settings_.Status == StatusMaximised) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else if (settings_.Status == StatusMinimised) {
        setWindowState(windowState() | Qt::WindowMinimized);
    }
}

bool TForm1::StartsMinimised() const {
    return settings_.Status == StatusMinimised;
}

void TForm1::WriteSettings() {
    MirdaSettings written = settings_;
    written.Status = isMinimized() ? StatusMinimised : isMaximized() ? StatusMaximised : 0;
    written.DataFolder = workingFile_.FileName().Folder();
    WriteSettingsFile(settingsFile_, written);
}

// The frame kept for the settings file, after every change of size and of place, whatever the
// window's state: the inside and the frame the window system reports now, or, until the
// window is framed, the frame it was placed as.
void TForm1::KeepWindowBounds() {
    const QRect frame = pendingFrame_ ? *pendingFrame_ : geometry().marginsAdded(FrameMargins());
    settings_.Bounds = {frame.x(), frame.y(), frame.width(), frame.height()};
}
