#pragma once

#include <cstdint>

#include "runtime/interface/language.h"
#include "runtime/interface/tagged_number.h"
#include "runtime/interface/text.h"
#include "solver/clock_time.h"

namespace velmora::solver {

// The smaller angle, in degrees, between the hands of an analogue clock at a time.
runtime::Number hand_angle(ClockTime time);

// The same at the time chosen in the two lists, given by their positions: the hour list holds "1"
// to "12", the minute list "0" to "59".
runtime::Number hand_angle(std::int16_t hour_position, std::int16_t minute_position);

// What the answer label shows for an angle, in the form's language: "115 Degrees", "172.5 Degrees"
// in English.
runtime::Text answer_text(const runtime::Number& angle, const runtime::Language& language);

}  // namespace velmora::solver
