#include "text/ByteSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

bool EndsField(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code <= 32 || c == ',';
}

bool EndsLine(char c) {
    return c == '\r' || c == '\n' || c == '\0';
}

// Texts of every length up to 40 from bytes that sit at the edges of the marks: NUL, control
// bytes, blanks, separators, quotes, high bytes and CP932 lead and trail bytes.
std::vector<std::string> TrickyTexts() {
    const std::string alphabet("\0\x01\t\x0B\r\x0E\n\x1F !\",-a\x7F\x80\x81\x40\x9F\xE0\xFC\xFF",
                               22);
    std::mt19937 random(8);
    std::vector<std::string> texts;
    for (size_t length = 0; length <= 40; ++length) {
        for (int variant = 0; variant < 60; ++variant) {
            std::string text(length, 'x');
            // Mostly plain bytes, so that the first match falls anywhere in a word.
            for (char& c : text) {
                if (random() % 6 == 0) {
                    c = alphabet[random() % alphabet.size()];
                }
            }
            texts.push_back(text);
        }
    }
    return texts;
}

TEST(ByteSearch, FindsWhatAByteByByteLoopFinds) {
    for (const std::string& text : TrickyTexts()) {
        const char* const begin = text.data();
        const char* const end = begin + text.size();
        for (const char* from = begin; from <= end; ++from) {
            const char* field = ByteSearch::FindFirst<true>(
                from, end,
                [](uint64_t word) {
                    return ByteSearch::MarkBelow(word, ' ' + 1) | ByteSearch::MarkEqual(word, ',');
                },
                EndsField);
            EXPECT_EQ(field, std::find_if(from, end, EndsField))
                << ::testing::PrintToString(text) << " from " << (from - begin);
            const char* line = ByteSearch::FindFirst<false>(
                from, end, [](uint64_t word) { return ByteSearch::MarkBelow(word, '\r' + 1); },
                EndsLine);
            EXPECT_EQ(line, std::find_if(from, end, EndsLine))
                << ::testing::PrintToString(text) << " from " << (from - begin);
        }
    }
}

} // namespace
