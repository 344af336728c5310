#include "physic/pivot/Pivot.hpp"

#include "physic/pivot/PivotRegister.hpp"

#include <charconv>

namespace physic {

namespace {
// Fixed notation keeps the text free of exponents; without a precision it is the shortest
// text that reads back as the same number.
void appendDecimal(std::string& out, double value) {
    char digits[400];
    const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    out.append(digits, result.ptr);
}
} // namespace

std::string Pivot::MANUAL_POINT(double x, double y) {
    std::string text(PivotRegister::MANUAL_POINT);
    text += ',';
    appendDecimal(text, x);
    text += ',';
    appendDecimal(text, y);
    return text;
}

} // namespace physic
