#pragma once

#include <stdexcept>
#include <string>

// The one error type of the core layers. Its message is CP932 bytes, shown as it stands by the
// application's error report (the window converts it at the Qt boundary).
class MirdaError : public std::runtime_error {
public:
    explicit MirdaError(const std::string& cp932Message) : std::runtime_error(cp932Message) {}
};
