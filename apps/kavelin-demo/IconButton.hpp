#pragma once

#include "runtime/Scope.hpp"
#include "runtime/Sprite.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace rt {
class TextField;
}

namespace demo {

// A square icon of the demo's screen, centred on its position so that the container's grid
// places it: a rounded tile in its colour with its label, running its action when tapped.
class IconButton : public rt::Sprite {
public:
    static constexpr double SIZE = 64;
    // Small enough for a word like "Question" to fit on one line.
    static constexpr double LABEL_SIZE = 10;

    IconButton(std::string_view label, std::uint32_t colour, std::function<void()> action);

    const std::string& label() const { return label_; }
    std::uint32_t colour() const { return colour_; }
    int taps() const { return taps_; }

private:
    std::string label_;
    std::uint32_t colour_;
    std::function<void()> action_;
    std::shared_ptr<rt::TextField> text_;
    int taps_ = 0;
    rt::Scope scope_;
};

} // namespace demo
