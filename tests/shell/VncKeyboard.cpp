/*
 * Acts as a small remote-framebuffer client over a loopback TCP socket, used only to send key
 * events. Connect goes through the greeting and must succeed before Press or Type is called. Type
 * sends each character through Press, which turns a chord into key-down and key-up messages built
 * by Key. Send and Receive move whole buffers over the one shared socket, and their false result
 * is passed up to the caller.
 */
#include "VncKeyboard.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr uint8_t KeyEventMessage = 4;
constexpr uint32_t NoAuthentication = 1;
constexpr int AnswerSeconds = 10; // a server that says nothing for so long is taken as gone

sockaddr_in LoopbackAddress(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

} // namespace

VncKeyboard::~VncKeyboard() {
    if (socket_ >= 0) {
        close(socket_);
    }
}

// Binding to port 0 lets the system choose a free port, which getsockname then reads back. The
// probe is closed before returning so that the server can bind the port itself. Returns -1 if any
// step fails.
int VncKeyboard::FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = LoopbackAddress(0);
    socklen_t length = sizeof address;
    int port = -1;
    if (probe >= 0 && bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    if (probe >= 0) {
        close(probe);
    }
    return port;
}

// The version the server offers, ours (3.3, where the server names the security type), no
// authentication, a shared session, and the server's description of its screen, which is read
// and left aside.
bool VncKeyboard::Connect(int port) {
    socket_ = socket(AF_INET, SOCK_STREAM, 0);
    const timeval patience{AnswerSeconds, 0};
    const sockaddr_in address = LoopbackAddress(port);
    // The timeout applies to each recv, not to the greeting as a whole; when it runs out, Receive
    // returns false.
    if (socket_ < 0 ||
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience) != 0 ||
        connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return false;
    }
    std::array<char, 12> version{};
    uint32_t security = 0;
    const uint8_t shared = 1;
    std::array<uint8_t, 20> screen{}; // width, height, pixel format
    uint32_t nameLength = 0;
    // The conditions run in protocol order and stop at the first failure. Comparing eight
    // characters accepts any minor version of protocol 3, and the length 12 leaves out the
    // literal's closing zero. The security type arrives in network byte order.
    if (!Receive(version.data(), version.size()) ||
        std::memcmp(version.data(), "RFB 003.", 8) != 0 || !Send("RFB 003.003\n", 12) ||
        !Receive(&security, sizeof security) || ntohl(security) != NoAuthentication ||
        !Send(&shared, 1) || !Receive(screen.data(), screen.size()) ||
        !Receive(&nameLength, sizeof nameLength)) {
        return false;
    }
    std::vector<char> name(ntohl(nameLength));
    // The name has to be read for the greeting to be complete; an empty one succeeds without
    // touching the socket.
    return Receive(name.data(), name.size());
}

// For {Alt, 'f'} this sends Alt down, f down, f up, Alt up. An empty chord sends nothing and
// returns true.
bool VncKeyboard::Press(const std::vector<uint32_t>& chord) {
    for (const uint32_t key : chord) {
        if (!Key(key, true)) {
            return false;
        }
    }
    for (auto key = chord.rbegin(); key != chord.rend(); ++key) {
        if (!Key(*key, false)) {
            return false;
        }
    }
    return true;
}

bool VncKeyboard::Type(const std::string& latin1) {
    for (const char character : latin1) {
        // The cast keeps characters above 0x7F positive: where char is signed, 0xE9 would
        // otherwise widen to 0xFFFFFFE9, a different key.
        if (!Press({static_cast<uint8_t>(character)})) {
            return false;
        }
    }
    return true;
}

bool VncKeyboard::Key(uint32_t key, bool down) {
    std::array<uint8_t, 8> message{KeyEventMessage, static_cast<uint8_t>(down ? 1 : 0)};
    const uint32_t keysym = htonl(key);
    // Bytes 2 and 3 stay zero as padding, and the keysym follows in network byte order. Alt
    // pressed is 04 01 00 00 00 00 FF E9.
    std::memcpy(&message[4], &keysym, sizeof keysym);
    return Send(message.data(), message.size());
}

bool VncKeyboard::Send(const void* bytes, size_t size) {
    const auto* next = static_cast<const char*>(bytes);
    while (size > 0) {
        // send may take only part of the buffer, hence the loop. MSG_NOSIGNAL turns a closed
        // connection into an error result instead of a SIGPIPE that would end the test process.
        const ssize_t sent = send(socket_, next, size, MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        next += sent;
        size -= static_cast<size_t>(sent);
    }
    return true;
}

bool VncKeyboard::Receive(void* bytes, size_t size) {
    auto* next = static_cast<char*>(bytes);
    while (size > 0) {
        const ssize_t received = recv(socket_, next, size, 0);
        // Zero means the server closed the connection; a negative result is an error or the
        // timeout set in Connect.
        if (received <= 0) {
            return false;
        }
        next += received;
        size -= static_cast<size_t>(received);
    }
    return true;
}
