/*
 * Checks the three ways of reading an integer from text against each other's rules. One table
 * drives both TryReadInteger, which gives nothing for a bad text, and ReadIntegerOr, which gives
 * the fallback instead. ReadIntegerStrict is tested apart, because it throws.
 */
#include "text/IntegerText.h"
#include "text/MirdaError.h"

#include <gtest/gtest.h>

namespace {

struct IntegerCase {
    const char* text;
    std::optional<int32_t> value;
};

class IntegerTextRule : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerTextRule, ReadsOrRejects) {
    const IntegerCase& c = GetParam();
    EXPECT_EQ(TryReadInteger(c.text), c.value) << "text: '" << c.text << "'";
    // No case in the table expects -7, so getting it back shows that the fallback was used.
    EXPECT_EQ(ReadIntegerOr(c.text, -7), c.value.value_or(-7));
}

// Leading blanks are skipped, but a leading tab or a trailing blank rejects the text. Hexadecimal
// digits fill a 32-bit pattern, so "$FFFFFFFF" reads as -1, and a minus sign before them has no
// effect: "-$10" gives 16. Decimal texts outside the int32_t range are rejected, not wrapped.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerTextRule,
    ::testing::Values(
        IntegerCase{"0", 0}, IntegerCase{"42", 42}, IntegerCase{"-42", -42}, IntegerCase{"+42", 42},
        IntegerCase{"   7", 7}, IntegerCase{"007", 7}, IntegerCase{"7 ", std::nullopt},
        IntegerCase{"\t7", std::nullopt}, IntegerCase{"", std::nullopt},
        IntegerCase{" ", std::nullopt}, IntegerCase{"-", std::nullopt},
        IntegerCase{"+-1", std::nullopt}, IntegerCase{"1.5", std::nullopt},
        IntegerCase{"abc", std::nullopt}, IntegerCase{"2147483647", 2147483647},
        IntegerCase{"2147483648", std::nullopt}, IntegerCase{"-2147483648", INT32_MIN},
        IntegerCase{"-2147483649", std::nullopt}, IntegerCase{"99999999999999999999", std::nullopt},
        IntegerCase{"$1F", 31}, IntegerCase{"x1f", 31}, IntegerCase{"X10", 16},
        IntegerCase{"0x10", 16}, IntegerCase{"0XfF", 255}, IntegerCase{"-$10", 16},
        IntegerCase{"$FFFFFFFF", -1}, IntegerCase{"$80000000", INT32_MIN},
        IntegerCase{"$100000000", std::nullopt}, IntegerCase{"$", std::nullopt},
        IntegerCase{"0x", std::nullopt}, IntegerCase{"$G", std::nullopt}, IntegerCase{"  -0x1", 1},
        // Plain digits near the length where the short way hands over to the general rule.
        IntegerCase{"999999999", 999999999}, IntegerCase{"1234567890", 1234567890},
        IntegerCase{"0000000000012", 12}, IntegerCase{"12a", std::nullopt},
        IntegerCase{"1 2", std::nullopt}));

TEST(IntegerTextStrict, ThrowsWithTheTextInTheMessage) {
    EXPECT_EQ(ReadIntegerStrict("-12"), -12);
    try {
        ReadIntegerStrict("abc");
        FAIL() << "no error";
    } catch (const MirdaError& error) {
        // The message is compared as raw CP932 bytes, so the expectation doesn't depend on the
        // conversion code.
        EXPECT_EQ(std::string(error.what()),
                  "'abc' \x82\xCD\x90\xAE\x90\x94\x82\xC5\x82\xCD\x82\xA0\x82\xE8\x82\xDC\x82\xB9"
                  "\x82\xF1");
    }
}

} // namespace
