#include "solver/explanation.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "runtime/interface/translatable.h"
#include "solver/clock_figure.h"

namespace velmora::solver {

namespace {

using runtime::Language;
using runtime::Number;
using runtime::Text;

std::string message(const Language& language, const char* english, const std::vector<std::string>& values = {}) {
    return language.translated("Main", english, values);
}

// The minute as a clock writes it, in two digits of the language's own.
std::string minute_digits(const Language& language, int minute) {
    return (minute < 10 ? language.whole_number(0) : std::string()) + language.whole_number(minute);
}

// A message that names a time takes the form its hour asks for, as the word before a time does in
// some languages (a la 1:05, a las 9:15); it holds the hour as %n and the minute as %1, so that
// each language writes the time as it writes one in a sentence.
std::string at_time(const Language& language, const char* english, ClockTime time,
                    std::vector<std::string> values = {}) {
    values.insert(values.begin(), minute_digits(language, time.minute));
    return language.translated("Main", english, time.hour, values);
}

// An angle with its degree sign, as the language writes it.
std::string angle(const Language& language, double degrees) {
    //: An angle in the explanation of an answer, also written beside the shaded sector of its clock.
    //: %1 is the number of degrees as the language writes numbers.
    return message(language, QT_TRANSLATE_NOOP("Main", "%1°"), {language.number(Number(degrees))});
}

// A sum as a teacher writes it on the board, its terms and signs spaced and kept on one line.
std::string sum(const Language& language, std::initializer_list<std::string> terms) {
    std::string written;
    for (const std::string& term : terms) written += (written.empty() ? "" : " ") + term;
    return language.kept_whole(written);
}

std::vector<Text> steps(const Language& language, ClockTime time, const Working& working) {
    const auto degrees = [&language](double value) { return angle(language, value); };
    const auto kept = [&language](double value) { return language.kept_whole(angle(language, value)); };
    const auto whole = [&language](int number) { return language.whole_number(number); };
    std::vector<Text> steps;
    //: The explanation's first step: where the hour hand stands. %n is the hour (1 to 12) and %1 the
    //: minute in two digits: write the time as the language writes one in a sentence (9:15, 9 h 15),
    //: with the word before it in the form the hour asks for (es "a la 1:05", "a las 9:15"). %2 and %3
    //: are 30° and 0.5°; %4 is the sum that gives the hand's angle, 9 × 30° + 15 × 0.5° = 277.5°.
    steps.emplace_back(
        at_time(language,
                QT_TRANSLATE_N_NOOP(
                    "Main", "The hour hand moves %2 an hour and %3 a minute from twelve, so at %n:%1 it stands at %4."),
                time,
                {kept(30), kept(0.5),
                 sum(language, {whole(time.hour % 12), "×", degrees(30), "+", whole(time.minute), "×", degrees(0.5),
                                "=", degrees(working.hour_hand)})}));
    //: The explanation's second step: where the minute hand stands. %1 is 6°; %2 is the sum that gives
    //: the hand's angle, 15 × 6° = 90°.
    steps.emplace_back(
        message(language, QT_TRANSLATE_NOOP("Main", "The minute hand moves %1 a minute, so it stands at %2."),
                {kept(6), sum(language, {whole(time.minute), "×", degrees(6), "=", degrees(working.minute_hand)})}));
    if (working.apart == 0) {
        //: The explanation's last step where both hands point the same way (at 12:00). %1 is 0°.
        steps.emplace_back(message(
            language, QT_TRANSLATE_NOOP("Main", "The hands lie on top of each other, so the angle between them is %1."),
            {kept(0)}));
        return steps;
    }
    const double ahead = std::max(working.hour_hand, working.minute_hand);
    const double behind = std::min(working.hour_hand, working.minute_hand);
    //: The explanation's third step: how far apart the hands are. %1 is the sum that gives it, the
    //: larger hand's angle less the smaller one's: 277.5° − 90° = 187.5°.
    steps.emplace_back(message(language, QT_TRANSLATE_NOOP("Main", "The hands are %1 apart."),
                               {sum(language, {degrees(ahead), "−", degrees(behind), "=", degrees(working.apart)})}));
    if (working.apart < 180)
        //: The explanation's last step where the hands are less than half a turn apart: that angle
        //: is the answer.
        steps.emplace_back(
            message(language, QT_TRANSLATE_NOOP("Main", "That is less than half a turn, so it is the smaller angle.")));
    else if (working.apart == 180)
        //: The explanation's last step where the hands are exactly half a turn apart (at 6:00): the two
        //: angles they make are equal. %1 is 180°.
        steps.emplace_back(message(
            language, QT_TRANSLATE_NOOP("Main", "That is exactly half a turn, so both angles are %1."), {kept(180)}));
    else
        //: The explanation's last step where the hands are more than half a turn apart. %1 is the sum
        //: that gives the smaller angle, a full turn less how far apart they are: 360° − 187.5° = 172.5°.
        steps.emplace_back(
            message(language, QT_TRANSLATE_NOOP("Main", "That is more than half a turn, so the smaller angle is %1."),
                    {sum(language, {degrees(360), "−", degrees(working.apart), "=", degrees(working.smaller)})}));
    return steps;
}

Text also_text(const Language& language, ClockTime time) {
    // Of the 720 times, at most two share an angle.
    const std::vector<ClockTime> same = times_with_same_angle(time);
    if (same.empty())
        //: Below the explanation of an answer, where no other time gives the same angle.
        return Text(message(language, QT_TRANSLATE_NOOP("Main", "No other time gives the same angle.")));
    //: Below the explanation of an answer: the other time that gives the same angle. %n is its hour
    //: and %1 its minute in two digits, written as in the explanation's first step.
    return Text(
        at_time(language, QT_TRANSLATE_N_NOOP("Main", "The hands make the same angle at %n:%1."), same.front()));
}

}  // namespace

runtime::Explanation explain(ClockTime time, const Language& language) {
    const Working worked = working(time);
    return {clock_figure(worked, Text(angle(language, worked.smaller))), steps(language, time, worked),
            also_text(language, time)};
}

}  // namespace velmora::solver
