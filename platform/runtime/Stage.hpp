#pragma once

#include "runtime/DisplayObjectContainer.hpp"

#include <string>

namespace rt {

// The root of the native display list: the application's window (or the offscreen picture of
// a headless run). Sizes are in pixels. It dispatches ENTER_FRAME every frame and RESIZE when
// its size changes.
class Stage : public DisplayObjectContainer {
public:
    static constexpr const char* NO_SCALE = "noScale";
    static constexpr const char* SHOW_ALL = "showAll";
    static constexpr const char* TOP_LEFT = "TL";
    static constexpr const char* NORMAL = "normal";
    static constexpr const char* FULL_SCREEN_INTERACTIVE = "fullScreenInteractive";

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    // The size the stage takes when the application fills the whole screen.
    int fullScreenWidth() const { return fullScreenWidth_; }
    int fullScreenHeight() const { return fullScreenHeight_; }
    double frameRate() const { return frameRate_; }
    // The loop paces its frames by this from the last frame on. Kept within 0.01 and 1000;
    // a value that is not a number changes nothing.
    void setFrameRate(double fps);
    // Where the pointer was last reported, whoever took it; (0, 0) before the first report.
    double mouseX() const { return mouseX_; }
    double mouseY() const { return mouseY_; }

    std::string scaleMode = NO_SCALE;
    std::string align = TOP_LEFT;
    const std::string& displayState() const { return displayState_; }

protected:
    // The runtime dispatches the stage's ENTER_FRAME itself, before any other object's.
    void listenersChanged(std::string_view, int) override {}

private:
    friend class Runtime;
    // Set by the runtime from its window; dispatches RESIZE when the size changes.
    void setSize(int width, int height);
    void setFullScreenSize(int width, int height) { fullScreenWidth_ = width, fullScreenHeight_ = height; }
    void setDisplayState(std::string state) { displayState_ = std::move(state); }
    void setMousePosition(double x, double y) { mouseX_ = x, mouseY_ = y; }

    int width_ = 0;
    int height_ = 0;
    int fullScreenWidth_ = 0;
    int fullScreenHeight_ = 0;
    double frameRate_ = 60;
    double mouseX_ = 0;
    double mouseY_ = 0;
    std::string displayState_ = NORMAL;
};

} // namespace rt
