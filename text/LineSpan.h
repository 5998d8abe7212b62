#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// Lines held elsewhere, in order, seen as views: a list of strings, or a list of views into
// texts held elsewhere. Copies nothing; what it shows must outlive it and stay as it is.
class LineSpan {
public:
    class const_iterator;
    using iterator = const_iterator;
    using value_type = std::string_view;
    using size_type = size_t;

    LineSpan() = default;
    // Implicit, so that a list of either kind is passed where lines are read.
    LineSpan(const std::vector<std::string>& lines) : strings_(lines.data()), size_(lines.size()) {}
    LineSpan(const std::vector<std::string_view>& lines)
        : views_(lines.data()), size_(lines.size()) {}

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Line `index` (below size()).
    std::string_view operator[](size_t index) const { return At(strings_, views_, index); }

    const_iterator begin() const;
    const_iterator end() const;

    // Hands each line, in order, to `eachLine` (called with a std::string_view). Where every line
    // counts (a file written, hashed or searched whole) this is the way through: it asks once,
    // not at every line, how the lines are held.
    template <typename EachLine> void ForEach(EachLine&& eachLine) const {
        if (strings_ != nullptr) {
            ForEachOf(strings_, strings_ + size_, eachLine);
        } else {
            ForEachOf(views_, views_ + size_, eachLine);
        }
    }

private:
    // The range is held in locals, so that the loop need not read this span again after each
    // line that `eachLine` writes somewhere.
    template <typename Line, typename EachLine>
    static void ForEachOf(const Line* line, const Line* const end, EachLine& eachLine) {
        for (; line != end; ++line) {
            eachLine(std::string_view(*line));
        }
    }

    static std::string_view At(const std::string* strings, const std::string_view* views,
                               size_t index) {
        return strings != nullptr ? std::string_view(strings[index]) : views[index];
    }

    const std::string* strings_ = nullptr;
    const std::string_view* views_ = nullptr;
    size_t size_ = 0;
};

// Walks the lines of a LineSpan in order; it holds what the span holds, so it may outlive the
// span (not the lines).
class LineSpan::const_iterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::string_view*;
    using reference = std::string_view;

    const_iterator() = default;
    const_iterator(const LineSpan& lines, size_t index)
        : strings_(lines.strings_), views_(lines.views_), index_(index) {}

    std::string_view operator*() const { return At(strings_, views_, index_); }
    const_iterator& operator++() {
        ++index_;
        return *this;
    }
    const_iterator operator++(int) {
        const_iterator before = *this;
        ++index_;
        return before;
    }
    bool operator==(const const_iterator& other) const { return index_ == other.index_; }
    bool operator!=(const const_iterator& other) const { return index_ != other.index_; }

private:
    const std::string* strings_ = nullptr;
    const std::string_view* views_ = nullptr;
    size_t index_ = 0;
};

inline LineSpan::const_iterator LineSpan::begin() const {
    return {*this, 0};
}

inline LineSpan::const_iterator LineSpan::end() const {
    return {*this, size_};
}

// True when both hold the same lines, byte for byte, in the same order.
bool operator==(const LineSpan& first, const LineSpan& second);
bool operator!=(const LineSpan& first, const LineSpan& second);
