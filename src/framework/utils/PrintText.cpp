/*
 * Names NaN and the infinities itself, since to_chars would write nan and inf; other values get
 * their shortest exact digits.
 */
#include "framework/utils/PrintText.hpp"

#include <charconv>
#include <cmath>

namespace kavelin {

std::string PrintText::text(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, end);
}

} // namespace kavelin
