#pragma once

#include "runtime/Scope.hpp"

#include <functional>
#include <memory>

namespace rt {
class Sprite;
class TextField;
} // namespace rt

namespace kavelin {

// The container's title bar and its title: a bar 30 points high running just past both sides
// of the screen, with a dark outline and a light-to-black gradient, and the application's
// title on it in white with a soft black shadow. The title ignores the pointer, so presses on
// it reach the bar.
class TitleBar {
public:
    static constexpr double HEIGHT = 30;
    // The bar is this much wider than the screen and starts 1 point left of it, so that its
    // side edges fall just outside.
    static constexpr double EXTRA_WIDTH = 3;
    static constexpr double X = -1;

    // `width`: the device's width.
    explicit TitleBar(double width);

    const std::shared_ptr<rt::Sprite>& topBar() const { return topBar_; }
    const std::shared_ptr<rt::TextField>& titleApp() const { return titleApp_; }

    // The bar redrawn for a screen `width` wide, the title back at its place.
    void stretch(double width);
    // Presses on the bar start the system's move of the application's window.
    void moveWindow();
    // A double click on the bar runs `action`.
    void onDoubleClick(std::function<void()> action);

private:
    void draw(double width);

    std::shared_ptr<rt::Sprite> topBar_;
    std::shared_ptr<rt::TextField> titleApp_;
    rt::Scope scope_;
};

} // namespace kavelin
