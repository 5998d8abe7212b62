#include "FieldList.h"

#include "Cp932.h"

namespace {

bool IsBlank(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 1 && code <= 32;
}

class FieldScanner {
public:
    explicit FieldScanner(std::string_view text) : text_(text.substr(0, text.find('\0'))) {}

    std::vector<std::string> Split() {
        std::vector<std::string> fields;
        fields.reserve(32); // an examinee line has 31
        SkipBlanks();
        while (!AtEnd()) {
            fields.push_back(Current() == '"' ? QuotedField() : PlainField());
            SkipBlanks();
            if (!AtEnd() && Current() == ',') {
                if (at_ + 1 == text_.size()) {
                    fields.emplace_back();
                }
                ++at_;
                SkipBlanks();
            }
        }
        return fields;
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

    std::string QuotedField() {
        std::string field;
        ++at_; // opening quote
        while (!AtEnd()) {
            if (Current() == '"') {
                if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                    field.push_back('"');
                    at_ += 2;
                    continue;
                }
                ++at_; // closing quote
                break;
            }
            const size_t length = CharLength();
            field.append(text_.substr(at_, length));
            at_ += length;
        }
        return field;
    }

    std::string PlainField() {
        const size_t start = at_;
        while (!AtEnd() && Current() != ',' && !IsBlank(Current())) {
            at_ += CharLength();
        }
        return std::string(text_.substr(start, at_ - start));
    }

    std::string_view text_;
    size_t at_ = 0;
};

} // namespace

std::vector<std::string> DecodeFieldList(std::string_view line) {
    return FieldScanner(line).Split();
}
