#pragma once

#include "runtime/DisplayObject.hpp"
#include "runtime/Scope.hpp"
#include "runtime/SurfaceTexture.hpp"

#include <memory>
#include <string>

namespace rt {

class WebEngine;

// Where a web view's page shows on the stage: a display object of the viewport's size that
// draws the engine's page, scrolled, into a picture of its own. The picture is drawn again
// only when the page, the scroll or the size has changed. The wheel and dragging scroll it.
class WebViewport : public DisplayObject {
public:
    // Pixels scrolled by one step of the wheel.
    static constexpr int WHEEL_STEP = 48;
    // A press that moves further than this is a drag, not a click.
    static constexpr double DRAG_DISTANCE = 6;

    explicit WebViewport(std::shared_ptr<WebEngine> engine);

    void setSize(int width, int height);
    int viewWidth() const { return width_; }
    int viewHeight() const { return height_; }

    int scrollY() const { return scrollY_; }
    // Scrolls to `y`, kept within the page.
    void scrollTo(int y);
    // The page changed (a new one, or a resource arrived): laid out again before it is drawn;
    // `top` also scrolls back to its top.
    void pageChanged(bool top);
    // The absolute location of the link at a point of the viewport, or empty.
    std::string linkAt(double x, double y);
    // Whether the last press turned into a drag, so its release follows no link.
    bool dragged() const { return dragged_; }
    // The page's picture, drawn now if it is out of date.
    SDL_Surface* picture();

    void render(const RenderContext& context) override;

protected:
    Rectangle ownBounds() const override;

private:
    void layout();
    void repaint();

    std::shared_ptr<WebEngine> engine_;
    SurfaceTexture picture_;
    int width_ = 0;
    int height_ = 0;
    int scrollY_ = 0;
    bool stale_ = true;
    bool pressed_ = false;
    bool dragged_ = false;
    double pressY_ = 0;
    int pressScroll_ = 0;
    Scope scope_;
};

} // namespace rt
