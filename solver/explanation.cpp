#include "solver/explanation.h"

#include <string>
#include <vector>

#include "runtime/interface/translatable.h"
#include "solver/clock_figure.h"

namespace velmora::solver {

namespace {

using runtime::Language;
using runtime::Number;
using runtime::Text;

std::string message(const Language& language, const char* english, const std::vector<std::string>& values) {
    return language.translated("Main", english, values);
}

std::string degrees(const Language& language, double value) { return language.number(Number(value)); }

std::string time_text(const Language& language, ClockTime time) { return language.time_of_day(time.hour, time.minute); }

Text working_text(const Language& language, ClockTime time, const Working& working) {
    const std::string hour_hand = degrees(language, working.hour_hand);
    const std::string minute_hand = degrees(language, working.minute_hand);
    const std::string apart = degrees(language, working.apart);
    const std::string smaller = degrees(language, working.smaller);
    //: The first sentence of the explanation of an answer. %1 is the time, %2 and %3 are numbers of
    //: degrees measured clockwise from twelve, as the language writes numbers.
    const std::string where = message(language,
                                      QT_TRANSLATE_NOOP("Main",
                                                        "The hour hand moves half a degree a minute: at %1 it stands "
                                                        "at %2°, the minute hand at %3°."),
                                      {time_text(language, time), hour_hand, minute_hand});
    std::string follows;
    if (working.reflex())
        //: The second sentence of the explanation, where the hands are more than 180 degrees apart.
        //: %1 is how far apart they are, %2 a full turn (360), %3 the smaller angle, the answer's number.
        follows = message(language,
                          QT_TRANSLATE_NOOP("Main",
                                            "They are %1° apart, more than half a turn, so the smaller angle "
                                            "is %2° − %1° = %3°."),
                          {apart, degrees(language, 360), smaller});
    else
        //: The second sentence of the explanation, where the hands are at most 180 degrees apart. %1
        //: is how far apart they are, which is the answer's number.
        follows =
            message(language, QT_TRANSLATE_NOOP("Main", "They are %1° apart, and that is the smaller angle."), {apart});
    //: The explanation's two sentences (%1, %2) one after the other; a language that writes no
    //: space between sentences leaves it out.
    return Text(message(language, QT_TRANSLATE_NOOP("Main", "%1 %2"), {where, follows}));
}

Text also_text(const Language& language, ClockTime time) {
    // Of the 720 times, at most two share an angle.
    const std::vector<ClockTime> same = times_with_same_angle(time);
    if (same.empty())
        //: Below the explanation of an answer, where no other time gives the same angle.
        return Text(language.translated("Main", QT_TRANSLATE_NOOP("Main", "No other time gives the same angle.")));
    std::string times;
    for (const ClockTime other : same) times += (times.empty() ? "" : ", ") + time_text(language, other);
    //: Below the explanation of an answer: the other time that gives the same angle (%1, as the
    //: language writes times).
    return Text(message(language, QT_TRANSLATE_NOOP("Main", "The hands make the same angle at %1."), {times}));
}

}  // namespace

runtime::Explanation explain(ClockTime time, const Language& language) {
    const Working worked = working(time);
    const auto written = [&language](double angle) {
        //: The smaller angle written beside the shaded sector of the clock in the explanation. %1 is the
        //: number as the language writes it.
        return Text(message(language, QT_TRANSLATE_NOOP("Main", "%1°"), {degrees(language, angle)}));
    };
    // No angle is written wider than the largest with a half.
    return {clock_figure(worked, written(worked.smaller), written(179.5)), working_text(language, time, worked),
            also_text(language, time)};
}

}  // namespace velmora::solver
