#include "runtime/interface/tagged_number.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "runtime/interface/run_time_error.h"
#include "runtime/interface/translatable.h"

namespace velmora::runtime {

namespace {

// A result that its type cannot hold: an integer beyond 16 bits, or a double no longer finite.
[[noreturn]] void overflow() {
    //: A calculation gave a number too large for its type.
    throw RunTimeError(Reason{QT_TRANSLATE_NOOP("Runtime", "Run-time error: overflow")});
}

Number integer_result(int exact) {
    if (exact < std::numeric_limits<std::int16_t>::min() || exact > std::numeric_limits<std::int16_t>::max())
        overflow();
    return Number(static_cast<std::int16_t>(exact));
}

Number real_result(double value) {
    if (!std::isfinite(value)) overflow();
    return Number(value);
}

bool both_integers(const Number& a, const Number& b) { return a.is_integer() && b.is_integer(); }

// Two 16-bit integers combine exactly in an int, so the range test sees the true result.
int as_int(const Number& n) { return static_cast<int>(n.value()); }

}  // namespace

Number operator+(const Number& a, const Number& b) {
    if (both_integers(a, b)) return integer_result(as_int(a) + as_int(b));
    return real_result(a.value() + b.value());
}

Number operator-(const Number& a, const Number& b) {
    if (both_integers(a, b)) return integer_result(as_int(a) - as_int(b));
    return real_result(a.value() - b.value());
}

Number operator*(const Number& a, const Number& b) {
    if (both_integers(a, b)) return integer_result(as_int(a) * as_int(b));
    return real_result(a.value() * b.value());
}

Number abs(const Number& a) {
    if (a.is_integer()) return integer_result(std::abs(as_int(a)));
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
    if (error != std::errc{})
        //: A number too long to be written as text, which no calculation of the program reaches.
        throw RunTimeError(Reason{QT_TRANSLATE_NOOP("Runtime", "Run-time error: number too long to write")});
    // A negative zero is still zero to the reader.
    if (text == "-0") text = "0";
    return Text(text);
}

}  // namespace velmora::runtime
