#include "runtime/NativeWindow.hpp"

#include "runtime/NativePointer.hpp"
#include "runtime/Stage.hpp"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace rt {

namespace {

SDL_HitTestResult hitTest(SDL_Window* window, const SDL_Point* area, void* data) {
    // Window coordinates differ from the picture's pixels on high-density screens.
    int windowW = 1, windowH = 1, pixelsW = 1, pixelsH = 1;
    SDL_GetWindowSize(window, &windowW, &windowH);
    if (SDL_Renderer* renderer = SDL_GetRenderer(window)) SDL_GetRendererOutputSize(renderer, &pixelsW, &pixelsH);
    else pixelsW = windowW, pixelsH = windowH;
    const Point point{area->x * static_cast<double>(pixelsW) / std::max(1, windowW),
                      area->y * static_cast<double>(pixelsH) / std::max(1, windowH)};
    return static_cast<NativeWindow*>(data)->pressStartsMove(point) ? SDL_HITTEST_DRAGGABLE : SDL_HITTEST_NORMAL;
}

} // namespace

NativeWindow::NativeWindow(SDL_Window* window, Stage& stage, const Clock& clock)
    : window_(window), stage_(stage), clock_(clock) {}

NativeWindow::~NativeWindow() {
    if (window_) SDL_SetWindowHitTest(window_, nullptr, nullptr);
}

void NativeWindow::minimize() {
    displayState_ = MINIMIZED;
    if (window_) SDL_MinimizeWindow(window_);
}

void NativeWindow::maximize() {
    displayState_ = MAXIMIZED;
    if (window_) SDL_MaximizeWindow(window_);
}

void NativeWindow::restore() {
    displayState_ = NORMAL;
    if (window_) SDL_RestoreWindow(window_);
}

void NativeWindow::setMoveArea(const std::shared_ptr<DisplayObject>& area) {
    moveArea_ = area;
    lastMove_.reset();
    swallowed_.reset();
    if (window_) SDL_SetWindowHitTest(window_, area ? hitTest : nullptr, area ? this : nullptr);
}

bool NativeWindow::startsMove(Point stagePoint) const {
    const std::shared_ptr<DisplayObject> area = moveArea_.lock();
    if (!area || area->stage() != &stage_) return false;
    const DisplayObject* hit = stage_.hitObject(stagePoint);
    for (; hit; hit = hit->parent()) {
        if (hit == area.get()) return true;
    }
    return false;
}

bool NativeWindow::pressStartsMove(Point stagePoint) {
    if (!startsMove(stagePoint)) return false;
    const Micros now = clock_.now();
    if (lastMove_ && now - lastMoveAt_ <= NativePointer::DOUBLE_CLICK_TIME) {
        swallowed_ = std::exchange(lastMove_, std::nullopt);
        return false;
    }
    lastMove_ = stagePoint;
    lastMoveAt_ = now;
    return true;
}

std::optional<Point> NativeWindow::takeSwallowedPress() { return std::exchange(swallowed_, std::nullopt); }

} // namespace rt
