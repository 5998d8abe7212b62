// The settings file: the window's placement and state and the folder of the working file, read
// at the first showing and written at closing. Left, Top, Width and Height are the edges of
// the window's frame, both when they are written and when they are applied.
#include "shell/mainwindow/UMain.h"

#include "datafile/settings/SettingsFile.h"

#include <QScreen>
#include <QWindow>

namespace {

constexpr int32_t StatusMinimised = 1;
constexpr int32_t StatusMaximised = 2;
constexpr QSize DesignedMinimumSize(800, 600);

} // namespace

// Places the window by the settings (800 x 600 centred without them). The saved state waits for
// the end of the start-up; the data folder defaults to the program's own folder when the tables
// lie there, else to the user's home folder.
void TForm1::ReadSettings() {
    const QRect screenArea = screen()->geometry();
    const MirdaSettings settings = ReadSettingsFile(
        settingsFile_, screenArea.width(), screenArea.height(), StartingDataFolder(tableFolders_));
    const QRect frame(settings.Bounds.Left, settings.Bounds.Top, settings.Bounds.Width,
                      settings.Bounds.Height);
    const QMargins margins = FrameMargins();
    LimitFrameSize();
    resize(frame.size().shrunkBy(margins));
    move(frame.topLeft()); // the frame's top left corner
    // Before the window manager has framed the window, its frame is not known yet.
    pendingFrame_ = margins.isNull() ? std::optional<QRect>(frame) : std::nullopt;
    settings_ = settings;
    KeepWindowBounds();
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

// Once the frame is known: window managers differ in what they report as the window's place
// (the inside, or the frame's corner that the window was placed by). Comparing the report with
// the corner asked for at start-up tells which; the inside then takes the frame's size read at
// start-up less the frame, unless the window is maximised or minimised by then.
void TForm1::FitFrameWhenKnown() {
    const QMargins margins = FrameMargins();
    if (!pendingFrame_ || margins.isNull()) {
        return;
    }
    const QRect frame = *pendingFrame_;
    pendingFrame_.reset();
    placeIsFrameCorner_ = geometry().topLeft() == frame.topLeft();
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

// The saved state waits for the frame, so that the size restored later is the frame's.
void TForm1::ApplySavedWindowState() {
    stateWaitsForFrame_ = true;
    if (!pendingFrame_) {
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
// window's state.
void TForm1::KeepWindowBounds() {
    const QMargins margins = FrameMargins();
    const QRect inside = geometry();
    const QPoint corner = placeIsFrameCorner_
                              ? inside.topLeft()
                              : inside.topLeft() - QPoint(margins.left(), margins.top());
    const QSize size = inside.size().grownBy(margins);
    settings_.Bounds = {corner.x(), corner.y(), size.width(), size.height()};
}
