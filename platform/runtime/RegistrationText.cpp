#include "runtime/RegistrationText.hpp"

#include <charconv>
#include <limits>
#include <optional>

namespace rt {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// A blank part reads as 0; a part that is not a whole decimal number reads as not-a-number.
double decimalPart(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    if (text.empty()) return 0;
    // One sign at most, then a digit or a point: the parser alone would also take "inf" and "nan".
    const bool signed_ = text.front() == '+' || text.front() == '-';
    const std::string_view magnitude = signed_ ? text.substr(1) : text;
    if (magnitude.empty() || !(isDigit(magnitude.front()) || magnitude.front() == '.')) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::numeric_limits<double>::quiet_NaN();
    return value;
}

// The part after the `index`th comma, up to the next comma; the third part ends at the
// next comma too, so anything after a third comma is dropped. Null when the text has fewer
// parts.
std::optional<std::string_view> commaPart(std::string_view text, int index) {
    for (int i = 0; i < index; ++i) {
        const std::size_t comma = text.find(',');
        if (comma == std::string_view::npos) return std::nullopt;
        text.remove_prefix(comma + 1);
    }
    return text.substr(0, text.find(','));
}

// Fixed notation keeps the text free of exponents; without a precision it is the shortest
// text that reads back as the same number.
void appendDecimal(std::string& out, double value) {
    char digits[400];
    const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    out.append(digits, result.ptr);
}

double manualCoordinate(std::string_view registration, int index) {
    const auto part = commaPart(registration, index);
    return part ? decimalPart(*part) : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

void RegistrationText::read(std::string_view registration, std::span<const NamedPoint> names, double width,
                            double height, double& x, double& y) {
    for (const NamedPoint& named : names) {
        if (registration == named.name) {
            x = width * named.ofWidth;
            y = height * named.ofHeight;
        }
    }
    if (registration.starts_with(MANUAL_POINT)) {
        x = manualCoordinate(registration, 1);
        y = manualCoordinate(registration, 2);
    }
}

std::string RegistrationText::manualPoint(double x, double y) {
    std::string text(MANUAL_POINT);
    text += ',';
    appendDecimal(text, x);
    text += ',';
    appendDecimal(text, y);
    return text;
}

} // namespace rt
