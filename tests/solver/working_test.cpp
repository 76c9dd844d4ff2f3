#include "solver/working.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "solver/explanation.h"
#include "solver/hand_angle.h"

namespace {

using velmora::solver::ClockTime;
using velmora::solver::working;

struct WorkedTime {
    ClockTime time;
    double hour_hand, minute_hand, apart, smaller;
};

// Read off a clock face: the hour hand 30 degrees an hour and half a degree a minute past twelve,
// the minute hand 6 degrees a minute.
constexpr WorkedTime worked_times[] = {
    {{9, 15}, 277.5, 90, 187.5, 172.5},  {{10, 10}, 305, 60, 245, 115},    {{12, 0}, 0, 0, 0, 0},
    {{12, 30}, 15, 180, 165, 165},       {{6, 0}, 180, 0, 180, 180},       {{3, 0}, 90, 0, 90, 90},
    {{3, 49}, 114.5, 294, 179.5, 179.5}, {{11, 59}, 359.5, 354, 5.5, 5.5}, {{1, 5}, 32.5, 30, 2.5, 2.5},
};

TEST(Working, WhereTheHandsStandAndHowFarApart) {
    for (const WorkedTime& worked : worked_times) {
        const auto w = working(worked.time);
        EXPECT_EQ(w.hour_hand, worked.hour_hand) << worked.time.hour << ":" << worked.time.minute;
        EXPECT_EQ(w.minute_hand, worked.minute_hand) << worked.time.hour << ":" << worked.time.minute;
        EXPECT_EQ(w.apart, worked.apart) << worked.time.hour << ":" << worked.time.minute;
        EXPECT_EQ(w.smaller, worked.smaller) << worked.time.hour << ":" << worked.time.minute;
        EXPECT_EQ(w.reflex(), worked.apart > 180) << worked.time.hour << ":" << worked.time.minute;
    }
}

// Twice the smaller angle, in whole half degrees: the minute hand at 12 m, the hour hand at
// 60 (h mod 12) + m, the shorter way round.
int half_degrees_between_hands(int hour, int minute) {
    const int apart = std::abs(12 * minute - (60 * (hour % 12) + minute));
    return std::min(apart, 720 - apart);
}

// The explanation always tells the angle the answer shows, and names exactly the other times that
// a search of all 720 finds with it.
TEST(Working, MatchesTheAnswerAndFindsEveryTimeWithTheSameAngle) {
    for (int hour = 1; hour <= 12; ++hour)
        for (int minute = 0; minute < 60; ++minute) {
            const ClockTime time =
                velmora::solver::time_at(static_cast<std::int16_t>(hour - 1), static_cast<std::int16_t>(minute));
            ASSERT_EQ(time, (ClockTime{hour, minute}));
            ASSERT_EQ(working(time).smaller, velmora::solver::hand_angle(static_cast<std::int16_t>(hour - 1),
                                                                         static_cast<std::int16_t>(minute))
                                                 .value());
            ASSERT_EQ(working(time).smaller * 2, half_degrees_between_hands(hour, minute));

            std::vector<ClockTime> expected;
            for (int h = 1; h <= 12; ++h)
                for (int m = 0; m < 60; ++m)
                    if ((h != hour || m != minute) &&
                        half_degrees_between_hands(h, m) == half_degrees_between_hands(hour, minute))
                        expected.push_back({h, m});
            ASSERT_EQ(velmora::solver::times_with_same_angle(time), expected) << hour << ":" << minute;
        }
}

// A sum as the explanation keeps it whole: its terms joined by no-break spaces.
std::string kept(const std::string& sum) {
    std::string joined;
    for (const char character : sum) joined += character == ' ' ? "\u00a0" : std::string(1, character);
    return joined;
}

// The working in English, a step to a paragraph: each hand, how far apart they are, and the smaller
// angle said as a teacher says it, for hands less than, exactly and more than half a turn apart and
// for hands on top of each other.
TEST(Explanation, InEnglish) {
    struct Case {
        ClockTime time;
        const char* angle;
        std::vector<std::string> steps;
        std::string also;
    };
    const std::string hour_rule = "The hour hand moves 30° an hour and 0.5° a minute from twelve, so at ";
    const Case cases[] = {
        {{9, 15},
         "172.5°",
         {hour_rule + "9:15 it stands at " + kept("9 × 30° + 15 × 0.5° = 277.5°") + ".",
          "The minute hand moves 6° a minute, so it stands at " + kept("15 × 6° = 90°") + ".",
          "The hands are " + kept("277.5° − 90° = 187.5°") + " apart.",
          "That is more than half a turn, so the smaller angle is " + kept("360° − 187.5° = 172.5°") + "."},
         "The hands make the same angle at 2:45."},
        {{3, 0},
         "90°",
         {hour_rule + "3:00 it stands at " + kept("3 × 30° + 0 × 0.5° = 90°") + ".",
          "The minute hand moves 6° a minute, so it stands at " + kept("0 × 6° = 0°") + ".",
          "The hands are " + kept("90° − 0° = 90°") + " apart.",
          "That is less than half a turn, so it is the smaller angle."},
         "The hands make the same angle at 9:00."},
        {{12, 0},
         "0°",
         {hour_rule + "12:00 it stands at " + kept("0 × 30° + 0 × 0.5° = 0°") + ".",
          "The minute hand moves 6° a minute, so it stands at " + kept("0 × 6° = 0°") + ".",
          "The hands lie on top of each other, so the angle between them is 0°."},
         "No other time gives the same angle."},
        {{6, 0},
         "180°",
         {hour_rule + "6:00 it stands at " + kept("6 × 30° + 0 × 0.5° = 180°") + ".",
          "The minute hand moves 6° a minute, so it stands at " + kept("0 × 6° = 0°") + ".",
          "The hands are " + kept("180° − 0° = 180°") + " apart.",
          "That is exactly half a turn, so both angles are 180°."},
         "No other time gives the same angle."},
        {{1, 5},
         "2.5°",
         {hour_rule + "1:05 it stands at " + kept("1 × 30° + 5 × 0.5° = 32.5°") + ".",
          "The minute hand moves 6° a minute, so it stands at " + kept("5 × 6° = 30°") + ".",
          "The hands are " + kept("32.5° − 30° = 2.5°") + " apart.",
          "That is less than half a turn, so it is the smaller angle."},
         "The hands make the same angle at 10:55."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.time.hour << ":" << c.time.minute);
        const auto explanation = velmora::solver::explain(c.time, velmora::runtime::Language::english());
        EXPECT_EQ(explanation.figure.description.str(), c.angle);
        std::vector<std::string> steps;
        steps.reserve(explanation.working.size());
        for (const auto& step : explanation.working) steps.push_back(step.str());
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(explanation.also.str(), c.also);
    }
}

// The directions, clockwise from twelve, in which the figure's lines leave its centre.
std::vector<double> directions_from_the_centre(const velmora::runtime::Figure& figure) {
    std::vector<double> directions;
    for (const auto& shape : figure.shapes)
        if (const auto* line = std::get_if<velmora::runtime::Line>(&shape);
            line && line->from.x == 0 && line->from.y == 0 && line->ink == velmora::runtime::Ink::line)
            directions.push_back(std::fmod(std::atan2(line->to.x, -line->to.y) * 180 / std::numbers::pi + 360, 360));
    return directions;
}

// The clock's hands point where a clock's own arithmetic puts them, at every time, and the angle
// between them is shaded and written.
TEST(ClockFigure, ItsHandsStandWhereTheClockPutsThemAndTheAngleIsShadedAndWritten) {
    for (int hour = 1; hour <= 12; ++hour)
        for (int minute = 0; minute < 60; ++minute) {
            SCOPED_TRACE(testing::Message() << hour << ":" << minute);
            const auto figure = velmora::solver::explain({hour, minute}, velmora::runtime::Language::english()).figure;
            const double hour_hand = 30 * (hour % 12) + 0.5 * minute;
            const double minute_hand = 6 * minute;
            const std::vector<double> hands = directions_from_the_centre(figure);
            ASSERT_EQ(hands.size(), 2U);
            EXPECT_NEAR(std::fmod(hands[0] - minute_hand + 360.5, 360), 0.5, 1e-6) << "the minute hand";
            EXPECT_NEAR(std::fmod(hands[1] - hour_hand + 360.5, 360), 0.5, 1e-6) << "the hour hand";
            const double apart = std::fmod(minute_hand - hour_hand + 360, 360);
            const double smaller = std::min(apart, 360 - apart);
            const auto sector = std::ranges::find_if(figure.shapes, [](const auto& shape) {
                return std::holds_alternative<velmora::runtime::Sector>(shape);
            });
            ASSERT_NE(sector, figure.shapes.end());
            EXPECT_DOUBLE_EQ(std::get<velmora::runtime::Sector>(*sector).span, smaller);
            const auto caption = std::ranges::find_if(figure.shapes, [](const auto& shape) {
                return std::holds_alternative<velmora::runtime::Caption>(shape);
            });
            ASSERT_NE(caption, figure.shapes.end());
            EXPECT_EQ(std::get<velmora::runtime::Caption>(*caption).text.str(), figure.description.str());
        }
}

// An angle of 10° or less is marked by an arrow on either side that points at it: each arc stands
// outside the angle, its tip just short of a hand; a wider angle, or none, has no arrows.
TEST(ClockFigure, ANarrowAngleHasAnArrowOnEitherSide) {
    for (int hour = 1; hour <= 12; ++hour)
        for (int minute = 0; minute < 60; ++minute) {
            SCOPED_TRACE(testing::Message() << hour << ":" << minute);
            const auto figure = velmora::solver::explain({hour, minute}, velmora::runtime::Language::english()).figure;
            const double hour_hand = 30 * (hour % 12) + 0.5 * minute;
            const double minute_hand = 6 * minute;
            const double clockwise = std::fmod(minute_hand - hour_hand + 360, 360);
            const double smaller = std::min(clockwise, 360 - clockwise);
            const double from = clockwise <= 180 ? hour_hand : minute_hand;
            std::vector<velmora::runtime::Arc> arcs;
            for (const auto& shape : figure.shapes)
                if (const auto* arc = std::get_if<velmora::runtime::Arc>(&shape)) arcs.push_back(*arc);
            if (smaller == 0 || smaller > 10) {
                EXPECT_TRUE(arcs.empty());
                continue;
            }
            ASSERT_EQ(arcs.size(), 2U);
            // Degrees clockwise from the angle's start, between -180 and 180.
            const auto past_start = [&](double direction) { return std::remainder(direction - from, 360.0); };
            const auto& before = past_start(arcs[0].from) < 0 ? arcs[0] : arcs[1];
            const auto& after = &before == &arcs[0] ? arcs[1] : arcs[0];
            EXPECT_LT(past_start(before.from + before.span), 0) << "the arrow before the angle reaches into it";
            EXPECT_GT(past_start(before.from + before.span), -2.5) << "the arrow before the angle stops far from it";
            EXPECT_GT(past_start(after.from), smaller) << "the arrow after the angle reaches into it";
            EXPECT_LT(past_start(after.from), smaller + 2.5) << "the arrow after the angle stops far from it";
        }
}

}  // namespace
