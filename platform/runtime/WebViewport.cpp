/*
 * Shows the part of the engine's page that starts at scrollY_. Changes of size, scroll or page
 * only set stale_ and mark the object changed; the next render() or picture() then repaints once
 * for all of them. Mouse events reach the same path through scrollTo().
 */
#include "runtime/WebViewport.hpp"

#include "runtime/MouseEvent.hpp"
#include "runtime/Trace.hpp"
#include "runtime/WebEngine.hpp"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace rt {

WebViewport::WebViewport(std::shared_ptr<WebEngine> engine) : engine_(std::move(engine)) {
    on<MouseEvent>(MouseEvent::MOUSE_DOWN, [this](MouseEvent& e) {
        pressed_ = true;
        // Cleared on a press and not on the release, so dragged() still answers after the button
        // is up.
        dragged_ = false;
        pressY_ = e.stageY;
        pressScroll_ = scrollY_;
    }, scope_);
    on<MouseEvent>(MouseEvent::MOUSE_MOVE, [this](MouseEvent& e) {
        if (!pressed_) return;
        if (std::abs(e.stageY - pressY_) > DRAG_DISTANCE) dragged_ = true;
        // Counted from the press and not from the last move, so rounding does not add up: pressed
        // at 100 with scroll 50, a pointer at 80 gives 70.
        if (dragged_) scrollTo(pressScroll_ - static_cast<int>(std::lround(e.stageY - pressY_)));
    }, scope_);
    on<MouseEvent>(MouseEvent::MOUSE_UP, [this](MouseEvent&) { pressed_ = false; }, scope_);
    on<MouseEvent>(MouseEvent::MOUSE_WHEEL, [this](MouseEvent& e) {
        scrollTo(scrollY_ - static_cast<int>(std::lround(e.delta * WHEEL_STEP)));
    }, scope_);
}

void WebViewport::setSize(int width, int height) {
    width = std::max(0, width), height = std::max(0, height);
    if (width == width_ && height == height_) return;
    width_ = width, height_ = height;
    stale_ = true;
    markChanged();
}

Rectangle WebViewport::ownBounds() const { return {0, 0, double(width_), double(height_)}; }

void WebViewport::layout() { engine_->layout(width_, height_); }

void WebViewport::scrollTo(int y) {
    // The limit needs the content height for the present width. A page of 1000 in a view of 300
    // scrolls to 700 at most, a page shorter than the view not at all.
    layout();
    const int limit = std::max(0, engine_->contentHeight() - height_);
    y = std::clamp(y, 0, limit);
    if (y == scrollY_) return;
    scrollY_ = y;
    stale_ = true;
    markChanged();
}

std::string WebViewport::linkAt(double x, double y) {
    layout();
    // The engine is asked in page coordinates, so the scroll is added to y.
    return engine_->linkAt(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)) + scrollY_);
}

void WebViewport::pageChanged(bool top) {
    if (top) scrollY_ = 0;
    stale_ = true;
    markChanged();
}

void WebViewport::repaint() {
    // Cleared before anything can fail, so a picture that cannot be made is not tried again until
    // the next change.
    stale_ = false;
    if (width_ <= 0 || height_ <= 0) {
        picture_.reset(nullptr);
        return;
    }
    layout();
    // A page that became shorter keeps its end at the bottom of the view.
    scrollY_ = std::clamp(scrollY_, 0, std::max(0, engine_->contentHeight() - height_));
    SDL_Surface* current = picture_.surface();
    if (!current || current->w != width_ || current->h != height_) {
        SurfacePtr made(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!made) {
            trace("cannot make the web view's picture of ", width_, " by ", height_, " pixels: ", SDL_GetError());
            picture_.reset(nullptr);
            return;
        }
        picture_.reset(std::move(made));
        current = picture_.surface();
    }
    // An opaque page: cairo's colours multiplied by their opacity are the plain ones.
    cairo_surface_t* target = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(current->pixels), CAIRO_FORMAT_ARGB32, current->w, current->h, current->pitch);
    // cairo draws straight into the SDL surface's pixels, so `target` must be finished with before
    // that surface is replaced.
    cairo_t* cr = cairo_create(target);
    engine_->draw(cr, scrollY_);
    cairo_destroy(cr);
    cairo_surface_flush(target);
    cairo_surface_destroy(target);
    picture_.markChanged();
}

SDL_Surface* WebViewport::picture() {
    if (stale_) repaint();
    return picture_.surface();
}

void WebViewport::render(const RenderContext& context) {
    if (stale_) repaint();
    picture_.draw(context, ownBounds(), true);
}

} // namespace rt
