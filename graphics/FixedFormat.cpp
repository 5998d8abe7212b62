#include "graphics/FixedFormat.h"

std::string PadLeft(const std::string& text, int width) {
    if (width <= 0 || text.size() >= static_cast<size_t>(width)) {
        return text;
    }
    return std::string(static_cast<size_t>(width) - text.size(), ' ') + text;
}

std::string PadNumber(int64_t value, int width) {
    return PadLeft(std::to_string(value), width);
}

std::string TrialText(const std::string& text) {
    return "(" + PadLeft(text, 4) + ")";
}

std::string BracketedLetter(const std::string& letter) {
    return "( " + PadLeft(letter, 2) + " )";
}
