#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// A desktop of a test's own, as a clerk's has them: an X server (Xvfb, on a display number it
// finds free, reached through its local socket alone) with a window manager (openbox), and a
// keyboard. The keys are typed with xdotool through the server's XTEST extension, so they go to
// the window that has the focus. The manager and the server are stopped when it goes, and also
// when the test's process dies.
class X11Desktop {
public:
    // The tools a desktop needs that are not on the PATH, by name.
    static std::vector<std::string> MissingTools();

    // Starts the server and then the manager, and waits until the manager is ready.
    X11Desktop();
    ~X11Desktop();
    X11Desktop(const X11Desktop&) = delete;
    X11Desktop& operator=(const X11Desktop&) = delete;

    // ":N" once the server and its manager run; empty when either did not start, and Failure
    // says why.
    const std::string& Display() const { return display_; }
    const std::string& Failure() const { return failure_; }

    // True once a window of the process `pid` has the focus; false when none had within 10 s.
    bool WaitFocus(pid_t pid) const;
    // Presses keys as xdotool names them: "alt+f" (a chord), "Return". False when xdotool fails.
    bool Press(const std::string& keys) const;
    // Types `text` character by character.
    bool Type(const std::string& text) const;

private:
    bool StartServer();
    bool StartManager();
    bool ManagerReady() const;
    // What `arguments` (a tool and its arguments) prints on this display, or nothing when it
    // fails.
    std::optional<std::string> Ask(const std::vector<std::string>& arguments) const;

    pid_t server_ = -1;
    pid_t manager_ = -1;
    std::string display_;
    std::string failure_;
};
