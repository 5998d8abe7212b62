#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The keyboard of a program shown on Qt's vnc platform (QT_QPA_PLATFORM=vnc:port=N): a client of
// the program's remote-framebuffer server that presses keys as a clerk at that screen would. The
// keys go to the program's active window. Keys are X keysyms: a Latin-1 character stands for
// itself.
class VncKeyboard {
public:
    static constexpr uint32_t Alt = 0xffe9;
    static constexpr uint32_t Return = 0xff0d;

    VncKeyboard() = default;
    ~VncKeyboard();
    VncKeyboard(const VncKeyboard&) = delete;
    VncKeyboard& operator=(const VncKeyboard&) = delete;

    // A port of this machine that nothing listens on now, for the program's server.
    static int FreePort();

    // Connects to the server on `port` of this machine and goes through the greeting; false
    // when no server answers there as one.
    bool Connect(int port);
    // Presses the keys of `chord` in order, then releases them in reverse (Alt+F: {Alt, 'f'}).
    // False when the server is gone.
    bool Press(const std::vector<uint32_t>& chord);
    // Each character pressed on its own.
    bool Type(const std::string& latin1);

private:
    bool Send(const void* bytes, size_t size);
    bool Receive(void* bytes, size_t size);
    bool Key(uint32_t key, bool down);

    int socket_ = -1;
};
