/*
 * Checks the runtime's tagged Number. Values built from 16-bit integers stay integers through
 * arithmetic, and any double operand makes the result a double. Leaving the 16-bit range raises
 * RunTimeError instead of wrapping. Numbers are written as the shortest plain decimal, and Text
 * joins in order.
 */
#include "runtime/tagged_number.h"

#include <gtest/gtest.h>

#include "runtime/run_time_error.h"

namespace {

using velmora::runtime::Number;
using velmora::runtime::RunTimeError;
using velmora::runtime::Text;

// Narrowing to int16 selects Number's integer form; every value passed here already fits.
Number integer(int value) { return Number(static_cast<std::int16_t>(value)); }

TEST(TaggedNumber, IntegersStayIntegersAndADoubleOperandMakesADouble) {
    EXPECT_TRUE((integer(60) * integer(12)).is_integer());
    EXPECT_EQ((integer(60) * integer(12)).value(), 720);
    EXPECT_TRUE((integer(360) - integer(1)).is_integer());
    EXPECT_FALSE((integer(60) * Number(12.0)).is_integer());
    EXPECT_FALSE((Number(0.5) - integer(1)).is_integer());
    EXPECT_EQ(abs(Number(-172.5)).value(), 172.5);
    EXPECT_EQ(abs(integer(-7)).value(), 7);
    EXPECT_TRUE(Number(180.5) > integer(180));
    EXPECT_FALSE(Number(180.0) > integer(180));
}

TEST(TaggedNumber, IntegerOverflowRaisesInsteadOfWrapping) {
    // 300 times 300 is 90000, far past the largest 16-bit value of 32767.
    EXPECT_THROW(integer(300) * integer(300), RunTimeError);
    EXPECT_THROW(integer(32767) + integer(1), RunTimeError);
    EXPECT_THROW(integer(-32768) - integer(1), RunTimeError);
    // The magnitude of -32768 is 32768, one past the 16-bit maximum.
    EXPECT_THROW(abs(integer(-32768)), RunTimeError);
    // A double product past the double range raises too.
    EXPECT_THROW(Number(1e308) * integer(10), RunTimeError);
    // -32767 - 1 lands exactly on -32768, the lowest value, so nothing is raised.
    EXPECT_EQ((integer(-32767) - integer(1)).value(), -32768);
}

struct Written {
    Number number;
    const char* text;
};

TEST(TaggedNumber, WritesTheShortestPlainDecimal) {
    const Written cases[] = {
        {Number(0.0), "0"},       {Number(-0.0), "0"},         {Number(0.5), "0.5"},
        {Number(172.5), "172.5"}, {Number(180.0), "180"},      {Number(1e20), "100000000000000000000"},
        {Number(0.1), "0.1"},     {integer(-32768), "-32768"}, {integer(115), "115"},
    };
    // 1e20 is written out in full with no exponent, and -0.0 loses its sign.
    for (const auto& [number, text] : cases) EXPECT_EQ(to_text(number).str(), text);
}

TEST(TaggedNumber, ConcatenationJoinsInOrder) {
    EXPECT_EQ((Text("115") + Text(" Degrees")).str(), "115 Degrees");
    EXPECT_EQ((Text() + Text("x")).str(), "x");
}

}  // namespace
