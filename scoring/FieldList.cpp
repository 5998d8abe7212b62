#include "FieldList.h"

#include "Cp932.h"

#include <algorithm>
#include <optional>

namespace {

bool IsBlank(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 1 && code <= 32;
}

class FieldScanner {
public:
    FieldScanner(std::string_view text, std::string& scratch)
        : text_(text.substr(0, text.find('\0'))), scratch_(scratch) {
        scratch_.clear();
        scratch_.reserve(text_.size()); // views into it stay valid: it never grows past this
    }

    size_t Split(std::string_view* fields, size_t maxFields) {
        size_t count = 0;
        const auto add = [&](std::string_view field) {
            if (count < maxFields) {
                fields[count] = field;
            }
            ++count;
        };
        SkipBlanks();
        while (!AtEnd()) {
            add(Current() == '"' ? QuotedField() : PlainField());
            SkipBlanks();
            if (!AtEnd() && Current() == ',') {
                if (at_ + 1 == text_.size()) {
                    add({});
                }
                ++at_;
                SkipBlanks();
            }
        }
        return count;
    }

private:
    bool AtEnd() const { return at_ >= text_.size(); }
    char Current() const { return text_[at_]; }

    void SkipBlanks() {
        while (!AtEnd() && IsBlank(Current())) {
            ++at_;
        }
    }

    size_t CharLength() const { return Cp932::CharLength(text_, at_); }

    // A view into the line, or into the scratch text once a doubled quote had to be undone.
    std::string_view QuotedField() {
        ++at_; // opening quote
        const size_t start = at_;
        std::optional<size_t> copiedFrom; // where the field starts in the scratch text
        size_t end = text_.size();
        while (!AtEnd()) {
            if (Current() == '"') {
                if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                    if (!copiedFrom) {
                        copiedFrom = scratch_.size();
                        scratch_.append(text_.substr(start, at_ - start));
                    }
                    scratch_.push_back('"');
                    at_ += 2;
                    continue;
                }
                end = at_;
                ++at_; // closing quote
                break;
            }
            const size_t length = CharLength();
            if (copiedFrom) {
                scratch_.append(text_.substr(at_, length));
            }
            at_ += length;
        }
        if (copiedFrom) {
            return std::string_view(scratch_).substr(*copiedFrom);
        }
        return text_.substr(start, std::min(end, at_) - start);
    }

    std::string_view PlainField() {
        const size_t start = at_;
        while (!AtEnd() && Current() != ',' && !IsBlank(Current())) {
            at_ += CharLength();
        }
        return text_.substr(start, at_ - start);
    }

    std::string_view text_;
    std::string& scratch_;
    size_t at_ = 0;
};

} // namespace

size_t DecodeFieldViews(std::string_view line, std::string& scratch, std::string_view* fields,
                        size_t maxFields) {
    return FieldScanner(line, scratch).Split(fields, maxFields);
}

std::vector<std::string> DecodeFieldList(std::string_view line) {
    std::string scratch;
    std::vector<std::string_view> views(line.size() + 1); // a field ends at a byte of its own
    views.resize(
        std::min(views.size(), DecodeFieldViews(line, scratch, views.data(), views.size())));
    return std::vector<std::string>(views.begin(), views.end());
}
