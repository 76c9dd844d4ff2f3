#pragma once

#include <cstdint>

#include "runtime/interface/text.h"

namespace velmora::runtime {

// A number that carries its own type: a 16-bit integer or a double. Arithmetic on two integers
// stays an integer; with a double operand the result is a double. A result an integer cannot hold,
// or a double that is no longer finite, throws an overflow run-time error instead of wrapping.
class Number {
public:
    explicit Number(std::int16_t value) noexcept : tag_(Tag::integer), integer_(value) {}
    explicit Number(double value) noexcept : tag_(Tag::real), real_(value) {}

    bool is_integer() const noexcept { return tag_ == Tag::integer; }
    double value() const noexcept { return is_integer() ? integer_ : real_; }

private:
    enum class Tag { integer, real };

    Tag tag_;
    std::int16_t integer_ = 0;
    double real_ = 0.0;
};

Number operator+(const Number& a, const Number& b);
Number operator-(const Number& a, const Number& b);
Number operator*(const Number& a, const Number& b);
Number abs(const Number& a);
bool operator>(const Number& a, const Number& b);

// A 16-bit integer as a double: the same value, tagged real.
Number to_real(std::int16_t value) noexcept;

// The shortest plain decimal text of a number ("0", "0.5", "172.5"), with a full stop as the
// decimal separator whatever the user's locale: the number as English writes it.
Text to_text(const Number& number);

}  // namespace velmora::runtime
