/*
 * Checks the tagged Number: arithmetic keeps the integer or real tag of its operands, integer
 * overflow throws RunTimeError instead of wrapping, and text output is the shortest plain decimal.
 * Each test runs a table of cases through one loop, naming the failing case by its shown text.
 */
#include "runtime/interface/tagged_number.h"

#include <gtest/gtest.h>

#include "runtime/interface/run_time_error.h"

namespace {

using velmora::runtime::Number;
using velmora::runtime::RunTimeError;

// Builds an integer-tagged Number from a 16-bit value; the int is narrowed, so callers keep it
// within -32768..32767.
Number integer(int value) { return Number(static_cast<std::int16_t>(value)); }

enum class Tag { integer, real };

struct Arithmetic {
    const char* shown;  // the operation, as the failure message names it
    Number result;
    double value;
    Tag tag;
};

Tag tag_of(const Number& number) { return number.is_integer() ? Tag::integer : Tag::real; }

// Two integers give an integer; a double on either side gives a double.
TEST(TaggedNumber, KeepsTheTypeOfItsOperands) {
    const Arithmetic cases[] = {
        {"60 * 12", integer(60) * integer(12), 720, Tag::integer},
        {"360 - 1", integer(360) - integer(1), 359, Tag::integer},
        {"9 + 1", integer(9) + integer(1), 10, Tag::integer},
        {"60 * 12.0", integer(60) * Number(12.0), 720, Tag::real},
        {"0.5 - 1", Number(0.5) - integer(1), -0.5, Tag::real},
        {"8.0 + 1", Number(8.0) + integer(1), 9, Tag::real},
        {"|-172.5|", abs(Number(-172.5)), 172.5, Tag::real},
        {"|-7|", abs(integer(-7)), 7, Tag::integer},
        {"to_real(9)", velmora::runtime::to_real(9), 9, Tag::real},
    };
    for (const auto& [shown, result, value, tag] : cases) {
        EXPECT_EQ(result.value(), value) << shown;
        EXPECT_EQ(tag_of(result), tag) << shown;
    }
    // Comparison goes by value across tags: 180.5 exceeds integer 180, while 180.0 equals it.
    EXPECT_TRUE(Number(180.5) > integer(180));
    EXPECT_FALSE(Number(180.0) > integer(180));
}

TEST(TaggedNumber, IntegerOverflowThrowsInsteadOfWrapping) {
    // 300 × 300 = 90000 is past 32767, the largest integer.
    EXPECT_THROW(integer(300) * integer(300), RunTimeError);
    EXPECT_THROW(integer(32767) + integer(1), RunTimeError);
    EXPECT_THROW(integer(-32768) - integer(1), RunTimeError);
    EXPECT_THROW(abs(integer(-32768)), RunTimeError);
    // A real product beyond the double range throws too.
    EXPECT_THROW(Number(1e308) * integer(10), RunTimeError);
    // -32767 - 1 = -32768 is the lowest integer and still fits.
    EXPECT_EQ((integer(-32767) - integer(1)).value(), -32768);
}

struct Written {
    Number number;
    const char* text;
};

TEST(TaggedNumber, WritesTheShortestPlainDecimal) {
    // Negative zero writes as "0", and 1e20 in full digits with no exponent.
    const Written cases[] = {
        {Number(0.0), "0"},       {Number(-0.0), "0"},         {Number(0.5), "0.5"},
        {Number(172.5), "172.5"}, {Number(180.0), "180"},      {Number(1e20), "100000000000000000000"},
        {Number(0.1), "0.1"},     {integer(-32768), "-32768"}, {integer(115), "115"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(to_text(number).str(), text);
}

}  // namespace
