#include "X11Desktop.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr int ServerSeconds = 30;  // for the server to take connections
constexpr int ToolSeconds = 30;    // for a tool to print the next bytes or end
constexpr int ManagerTries = 400;  // 20 s for the manager to be ready
constexpr int FocusTries = 100;    // 10 s for a window to get the focus
constexpr int DisplayNumberFd = 3; // where the server writes its display number

bool OnPath(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (!folder.empty() && access((folder + "/" + tool).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

// This process's environment with DISPLAY set to `display`.
std::vector<std::string> EnvironmentOn(const std::string& display) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (std::strncmp(*variable, "DISPLAY=", 8) != 0) {
            environment.emplace_back(*variable);
        }
    }
    if (!display.empty()) {
        environment.push_back("DISPLAY=" + display);
    }
    return environment;
}

std::vector<char*> Pointers(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) {
        pointers.push_back(const_cast<char*>(text.c_str()));
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Starts the tool `arguments[0]` from the PATH on `display`, its standard output into `output`
// (nothing when -1) and `numberFd` as its descriptor 3 (none when -1). It gets SIGTERM when this
// process dies.
pid_t Spawn(const std::vector<std::string>& arguments, const std::string& display, int output,
            int numberFd = -1) {
    const std::vector<std::string> environment = EnvironmentOn(display);
    const std::vector<char*> argv = Pointers(arguments);
    const std::vector<char*> envp = Pointers(environment);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) {
        return pid;
    }
    const int nothing = open("/dev/null", O_RDWR);
    if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent || nothing < 0 ||
        dup2(nothing, 0) < 0 || dup2(output >= 0 ? output : nothing, 1) < 0 ||
        dup2(nothing, 2) < 0) {
        _exit(126);
    }
    if (numberFd == DisplayNumberFd ? fcntl(numberFd, F_SETFD, 0) < 0
                                    : numberFd >= 0 && dup2(numberFd, DisplayNumberFd) < 0) {
        _exit(126);
    }
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
}

void Stop(pid_t pid) {
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}

// What the pipe `fd` gives until its end, or until `seconds` pass without a byte or `stop`
// comes.
std::string ReadAll(int fd, int seconds, char stop = '\0') {
    std::string text;
    pollfd waiting{fd, POLLIN, 0};
    char buffer[512];
    while (poll(&waiting, 1, seconds * 1000) > 0) {
        const ssize_t size = read(fd, buffer, sizeof buffer);
        if (size <= 0) {
            break;
        }
        text.append(buffer, static_cast<size_t>(size));
        if (stop != '\0' && text.find(stop) != std::string::npos) {
            break;
        }
    }
    return text;
}

} // namespace

std::vector<std::string> X11Desktop::MissingTools() {
    std::vector<std::string> missing;
    for (const char* tool : {"Xvfb", "openbox", "xprop", "xdotool"}) {
        if (!OnPath(tool)) {
            missing.emplace_back(tool);
        }
    }
    return missing;
}

X11Desktop::X11Desktop() {
    if (!StartServer() || !StartManager()) {
        display_.clear();
    }
}

X11Desktop::~X11Desktop() {
    Stop(manager_);
    Stop(server_);
}

// The server writes its display number on descriptor 3 once it takes connections.
bool X11Desktop::StartServer() {
    int number[2];
    if (pipe2(number, O_CLOEXEC) != 0) {
        failure_ = "no pipe for the display number";
        return false;
    }
    server_ = Spawn({"Xvfb", "-displayfd", std::to_string(DisplayNumberFd), "-screen", "0",
                     "1280x1024x24", "-nolisten", "tcp"},
                    "", -1, number[1]);
    close(number[1]);
    const std::string written = ReadAll(number[0], ServerSeconds, '\n');
    close(number[0]);
    if (written.empty() || written.back() != '\n') {
        failure_ = "Xvfb did not start";
        return false;
    }
    display_ = ":" + written.substr(0, written.size() - 1);
    return true;
}

bool X11Desktop::StartManager() {
    manager_ = Spawn({"openbox", "--sm-disable"}, display_, -1);
    for (int tries = 0; tries < ManagerTries; ++tries) {
        if (waitpid(manager_, nullptr, WNOHANG) == manager_) {
            manager_ = -1;
            failure_ = "openbox ended as it started";
            return false;
        }
        if (ManagerReady()) {
            return true;
        }
        std::this_thread::sleep_for(50ms);
    }
    failure_ = "openbox was not ready within 20 s";
    return false;
}

// The manager is ready once it has named itself and what it supports on the root window.
bool X11Desktop::ManagerReady() const {
    const auto check = Ask({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"});
    const auto supported = Ask({"xprop", "-root", "_NET_SUPPORTED"});
    return check && check->find("window id") != std::string::npos && supported &&
           supported->find("_NET_REQUEST_FRAME_EXTENTS") != std::string::npos;
}

bool X11Desktop::WaitFocus(pid_t pid) const {
    for (int tries = 0; tries < FocusTries; ++tries) {
        if (Ask({"xdotool", "getactivewindow", "getwindowpid"}) == std::to_string(pid) + "\n") {
            return true;
        }
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

bool X11Desktop::Press(const std::string& keys) const {
    return Ask({"xdotool", "key", keys}).has_value();
}

bool X11Desktop::Type(const std::string& text) const {
    return Ask({"xdotool", "type", text}).has_value();
}

std::optional<std::string> X11Desktop::Ask(const std::vector<std::string>& arguments) const {
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    const pid_t pid = Spawn(arguments, display_, output[1]);
    close(output[1]);
    std::string printed = ReadAll(output[0], ToolSeconds);
    close(output[0]);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return printed;
}
