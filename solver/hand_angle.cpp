#include "solver/hand_angle.h"

#include "runtime/interface/translatable.h"

namespace velmora::solver {

using runtime::Number;

namespace {

Number integer(std::int16_t value) { return Number(value); }

}  // namespace

Number hand_angle(ClockTime time) {
    const Number hour = runtime::to_real(static_cast<std::int16_t>(time.hour));
    const Number minute = runtime::to_real(static_cast<std::int16_t>(time.minute));

    // The hour hand turns half a degree a minute, the minute hand six: their angle is
    // |30 H - 5.5 M|, taken as one half of (60 H - 11 M) so that every step stays exact.
    const Number raw = abs(Number(0.5) * (integer(60) * hour - integer(11) * minute));

    // The hands make two angles that add up to a full turn; the smaller is shown.
    return raw > integer(180) ? integer(360) - raw : raw;
}

Number hand_angle(std::int16_t hour_position, std::int16_t minute_position) {
    return hand_angle(time_at(hour_position, minute_position));
}

runtime::Text answer_text(const Number& angle, const runtime::Language& language) {
    //: The answer for a whole number of degrees, from 0 to 180. %n is the number as the language writes it.
    return runtime::Text(language.counted("Main", QT_TRANSLATE_N_NOOP("Main", "%n Degrees"), angle));
}

// The answer for a number with a half is the same text, told apart as a fraction (Language::counted).
[[maybe_unused]] constexpr runtime::DisambiguatedText answer_with_a_half =
    //: The answer for a number of degrees with a half (0.5 to 179.5). %n is the number as the language
    //: writes it; its whole part chooses the form, so give each form as the language says a number with
    //: a fraction.
    QT_TRANSLATE_N_NOOP3("Main", "%n Degrees", "fraction");

}  // namespace velmora::solver
