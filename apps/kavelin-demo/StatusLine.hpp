#pragma once

#include <memory>

namespace rt {
class TextField;
}

namespace demo {

// A line of centred white text across the screen at `y`, which takes no taps: the greeting and
// the update's progress.
std::shared_ptr<rt::TextField> statusLine(double width, double y);

} // namespace demo
