#pragma once

#include "runtime/Scope.hpp"
#include "runtime/Shape.hpp"
#include "runtime/Sprite.hpp"
#include "runtime/Stage.hpp"
#include "runtime/TextField.hpp"

#include <memory>
#include <optional>
#include <string>

namespace ext {

// The local services' leaderboard screen, on top of the native display list: a dimmed
// backdrop over the whole window and a panel with a title, this device's best score and a
// close control, sized with the window as the game is. Every touch on it stays in it; a tap
// outside the panel or on the close control, or the Escape key, closes it.
class LeaderboardOverlay : public rt::Sprite {
public:
    // The name its font is registered under with rt::TextRasterizer::shared().
    static constexpr const char* FONT = "ext.overlay";
    static constexpr const char* NO_SCORE = "NO SCORE YET";

    LeaderboardOverlay();

    void open(rt::Stage& stage, std::optional<double> best);
    void close();
    bool isOpen() const { return stage_ != nullptr; }

    // Its parts, for whoever has to find them.
    const rt::TextField& scoreLine() const { return *score_; }
    const rt::DisplayObject& panel() const { return *panel_; }
    const rt::DisplayObject& closeControl() const { return *closeControl_; }

private:
    void layout();

    std::shared_ptr<rt::Shape> backdrop_;
    std::shared_ptr<rt::Sprite> panel_;
    std::shared_ptr<rt::TextField> score_;
    std::shared_ptr<rt::Sprite> closeControl_;
    rt::Stage* stage_ = nullptr;
    // The stage's keys and resizes, followed while open.
    rt::Scope whileOpen_;
};

} // namespace ext
