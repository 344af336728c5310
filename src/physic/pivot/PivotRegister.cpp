#include "physic/pivot/PivotRegister.hpp"

#include "physic/pivot/Pivot.hpp"

#include <array>
#include <charconv>
#include <limits>
#include <optional>

namespace physic {

namespace {

// Where each named point lies, as fractions of the shown width and height.
struct NamedPoint {
    std::string_view name;
    double ofWidth;
    double ofHeight;
};

constexpr std::array<NamedPoint, 11> namedPoints{{
    {Pivot::TOP_LEFT, 0, 0},
    {Pivot::TOP, 0.5, 0},
    {Pivot::TOP_RIGHT, 1, 0},
    {Pivot::TOP_CENTER, 0.5, 0},
    {Pivot::LEFT, 0, 0.5},
    {Pivot::CENTER, 0.5, 0.5},
    {Pivot::RIGHT, 1, 0.5},
    {Pivot::BOTTOM_LEFT, 0, 1},
    {Pivot::BOTTOM, 0.5, 1},
    {Pivot::BOTTOM_RIGHT, 1, 1},
    {Pivot::BOTTOM_CENTER, 0.5, 1},
}};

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

double manualCoordinate(std::string_view registration, int index) {
    const auto part = commaPart(registration, index);
    return part ? decimalPart(*part) : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

PivotRegister::PivotRegister(gpu::DisplayObject& source, std::string_view registration) : source_(source) {
    newRegister(registration);
}

void PivotRegister::newRegister(std::string_view registration) {
    for (const NamedPoint& named : namedPoints) {
        if (registration == named.name) {
            pointX_ = source_.width() * named.ofWidth;
            pointY_ = source_.height() * named.ofHeight;
        }
    }
    if (registration.starts_with(MANUAL_POINT)) {
        pointX_ = manualCoordinate(registration, 1);
        pointY_ = manualCoordinate(registration, 2);
    }
    point_ = {pointX_, pointY_};
}

rt::Point PivotRegister::positionInParent() const { return source_.transformationMatrix().transform(point_); }

void PivotRegister::setX(double v) { source_.setX(source_.x() + v - x()); }

void PivotRegister::setY(double v) { source_.setY(source_.y() + v - y()); }

void PivotRegister::setScaleX(double v) { transformAboutPoint(&gpu::DisplayObject::setScaleX, v); }
void PivotRegister::setScaleY(double v) { transformAboutPoint(&gpu::DisplayObject::setScaleY, v); }
void PivotRegister::setWidth(double v) { transformAboutPoint(&gpu::DisplayObject::setWidth, v); }
void PivotRegister::setHeight(double v) { transformAboutPoint(&gpu::DisplayObject::setHeight, v); }
void PivotRegister::setRotation(double radians) { transformAboutPoint(&gpu::DisplayObject::setRotation, radians); }

void PivotRegister::transformAboutPoint(void (gpu::DisplayObject::*setter)(double), double v) {
    const rt::Point before = positionInParent();
    (source_.*setter)(v);
    const rt::Point after = positionInParent();
    source_.setX(source_.x() - (after.x - before.x));
    source_.setY(source_.y() - (after.y - before.y));
}

} // namespace physic
