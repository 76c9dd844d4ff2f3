#include "runtime/interface/tagged_number.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "runtime/interface/run_time_error.h"

namespace velmora::runtime {

namespace {

Number integer_result(int exact, std::string_view operation) {
    if (exact < std::numeric_limits<std::int16_t>::min() || exact > std::numeric_limits<std::int16_t>::max())
        throw RunTimeError("overflow in 16-bit integer " + std::string(operation));
    return Number(static_cast<std::int16_t>(exact));
}

Number real_result(double value, std::string_view operation) {
    if (!std::isfinite(value)) throw RunTimeError("overflow in " + std::string(operation));
    return Number(value);
}

bool both_integers(const Number& a, const Number& b) { return a.is_integer() && b.is_integer(); }

// Two 16-bit integers combine exactly in an int, so the range test sees the true result.
int as_int(const Number& n) { return static_cast<int>(n.value()); }

}  // namespace

Number operator+(const Number& a, const Number& b) {
    if (both_integers(a, b)) return integer_result(as_int(a) + as_int(b), "sum");
    return real_result(a.value() + b.value(), "sum");
}

Number operator-(const Number& a, const Number& b) {
    if (both_integers(a, b)) return integer_result(as_int(a) - as_int(b), "difference");
    return real_result(a.value() - b.value(), "difference");
}

Number operator*(const Number& a, const Number& b) {
    if (both_integers(a, b)) return integer_result(as_int(a) * as_int(b), "product");
    return real_result(a.value() * b.value(), "product");
}

Number abs(const Number& a) {
    if (a.is_integer()) return integer_result(std::abs(as_int(a)), "absolute value");
    return Number(std::fabs(a.value()));
}

bool operator>(const Number& a, const Number& b) { return a.value() > b.value(); }

Number to_real(std::int16_t value) noexcept { return Number(static_cast<double>(value)); }

Text to_text(const Number& number) {
    // Long enough for any double written out in plain decimal, the smallest subnormal included.
    char digits[400];
    const auto [end, error] =
        number.is_integer() ? std::to_chars(digits, digits + sizeof digits, as_int(number))
                            : std::to_chars(digits, digits + sizeof digits, number.value(), std::chars_format::fixed);
    std::string_view text(digits, static_cast<std::size_t>(end - digits));
    if (error != std::errc{}) throw RunTimeError("number too long for text");
    // A negative zero is still zero to the reader.
    if (text == "-0") text = "0";
    return Text(text);
}

}  // namespace velmora::runtime
