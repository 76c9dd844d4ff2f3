#include "solver/hand_angle.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <locale>
#include <sstream>
#include <string>

namespace {

using velmora::runtime::Number;
using velmora::solver::answer_text;
using velmora::solver::hand_angle;

const velmora::runtime::Language& english = velmora::runtime::Language::english();

struct WorkedExample {
    int hour;
    int minute;
    const char* shown;
};

// The times read off a clock face, with what the answer label shows for each.
constexpr WorkedExample worked_examples[] = {
    {12, 0, "0 Degrees"},   {12, 1, "5.5 Degrees"},   {12, 30, "165 Degrees"},  {12, 59, "35.5 Degrees"},
    {1, 0, "30 Degrees"},   {1, 5, "2.5 Degrees"},    {2, 11, "0.5 Degrees"},   {3, 0, "90 Degrees"},
    {3, 15, "7.5 Degrees"}, {3, 49, "179.5 Degrees"}, {6, 0, "180 Degrees"},    {6, 33, "1.5 Degrees"},
    {7, 0, "150 Degrees"},  {9, 0, "90 Degrees"},     {9, 15, "172.5 Degrees"}, {10, 10, "115 Degrees"},
    {11, 0, "30 Degrees"},  {11, 59, "5.5 Degrees"},
};

std::int16_t hour_position(int hour) { return static_cast<std::int16_t>(hour - 1); }
std::int16_t minute_position(int minute) { return static_cast<std::int16_t>(minute); }

TEST(HandAngle, ShowsTheWorkedExamples) {
    for (const auto& example : worked_examples)
        EXPECT_EQ(answer_text(hand_angle(hour_position(example.hour), minute_position(example.minute)), english).str(),
                  example.shown)
            << example.hour << ":" << example.minute;
}

// Measured from twelve o'clock in half degrees, the minute hand stands at 12 m and the hour hand at
// 60 (h mod 12) + m; the smaller angle between them is the shorter way round.
double independent_angle(int hour, int minute) {
    const int minute_hand = 12 * minute;
    const int hour_hand = 60 * (hour % 12) + minute;
    const int apart = std::abs(minute_hand - hour_hand) % 720;
    return std::min(apart, 720 - apart) / 2.0;
}

TEST(HandAngle, OverEverySelection) {
    for (int hour = 1; hour <= 12; ++hour) {
        for (int minute = 0; minute < 60; ++minute) {
            const Number angle = hand_angle(hour_position(hour), minute_position(minute));
            ASSERT_EQ(angle.value(), independent_angle(hour, minute)) << hour << ":" << minute;
        }
    }
}

// A thousands separator and a decimal comma, as a German desktop has them.
struct GermanPunctuation : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// What a program taking its decimal separator from the user's locale would write for one half.
std::string locale_written_half() {
    char c_written[16];
    std::snprintf(c_written, sizeof c_written, "%.1f", 0.5);
    std::ostringstream stream_written;
    stream_written << 0.5;
    return std::string(c_written) + " " + stream_written.str();
}

TEST(HandAngle, AnswerKeepsAFullStopUnderAGermanLocale) {
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GermanPunctuation));
    // Without the locale on the machine the test would prove nothing, so its absence fails it.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the de_DE.UTF-8 locale is not installed";
    EXPECT_EQ(locale_written_half(), "0,5 0,5") << "the German locale is not in force";
    EXPECT_EQ(answer_text(hand_angle(hour_position(9), minute_position(15)), english).str(), "172.5 Degrees");
    EXPECT_EQ(answer_text(hand_angle(hour_position(2), minute_position(11)), english).str(), "0.5 Degrees");
    std::setlocale(LC_ALL, "C");
    std::locale::global(previous);
}

}  // namespace
