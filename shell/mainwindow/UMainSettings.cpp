// The settings file: the window's placement and state and the folder of the working file, read
// at the first showing and written at closing.
#include "UMain.h"

#include "SettingsFile.h"

#include <QScreen>

namespace {

constexpr uint8_t StatusMinimised = 1;
constexpr uint8_t StatusMaximised = 2;

} // namespace

// Places the window by the settings (800 x 600 centred without them). The saved state waits for
// the end of the start-up; the data folder defaults to the
// program's own folder when the tables lie there, else to the user's home folder.
void TForm1::ReadSettings() {
    const QRect screenArea = screen()->geometry();
    const MirdaSettings settings = ReadSettingsFile(
        settingsFile_, screenArea.width(), screenArea.height(), StartingDataFolder(tableFolders_));
    move(settings.Bounds.Left, settings.Bounds.Top);
    resize(settings.Bounds.Width, settings.Bounds.Height);
    sheet_.SavedWindowState = static_cast<uint8_t>(settings.Status);
    sheet_.DataFolder = settings.DataFolder;
    KeepWindowBounds();
}

// Another stored state than minimised or maximised leaves the window as it is placed.
void TForm1::ApplySavedWindowState() {
    if (sheet_.SavedWindowState == StatusMaximised) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else if (sheet_.SavedWindowState == StatusMinimised) {
        setWindowState(windowState() | Qt::WindowMinimized);
    }
}

void TForm1::WriteSettings() {
    const int32_t status = isMinimized() ? StatusMinimised : isMaximized() ? StatusMaximised : 0;
    WriteSettingsFile(settingsFile_, sheet_.SavedWindowBounds, status, sheet_.CurrentFileName);
}

// The bounds kept for the settings file, after every change of size and of place, whatever
// the window's state.
void TForm1::KeepWindowBounds() {
    sheet_.SavedWindowBounds = {x(), y(), width(), height()};
}
