/*
 * Keeps an offscreen SDL surface and the software renderer drawing into it as one pair, made by
 * create and released by destroy. A resize replaces both, so a pointer taken earlier from
 * renderer() goes stale. SDL events pass through the input object to the runtime, and waiting is
 * left to the post queue.
 */
#include "runtime/HeadlessHost.hpp"

#include "runtime/Error.hpp"
#include "runtime/PostQueue.hpp"
#include "runtime/Runtime.hpp"

#include <SDL.h>

#include <chrono>

namespace rt {

HeadlessHost::HeadlessHost(int width, int height, PostQueue& posted, std::optional<DeviceProfile> device)
    : posted_(posted), device_(std::move(device)) {
    create(width, height);
}

HeadlessHost::~HeadlessHost() { destroy(); }

void HeadlessHost::pollEvents(Runtime& runtime) {
    runtime.gameControllers().poll(runtime.stage());
    SDL_Event e;
    while (SDL_PollEvent(&e)) input_.deliver(e, runtime, {1, 1, width_, height_});
}

void HeadlessHost::wait(Micros timeout) {
    posted_.waitUntil(std::chrono::steady_clock::now() + std::chrono::microseconds(timeout));
}

// The surface comes first, as the renderer draws into it. The stored size changes only once both
// exist.
void HeadlessHost::create(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) throw Error(std::string("cannot create the offscreen picture: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) throw Error(std::string("cannot create the software renderer: ") + SDL_GetError());
    width_ = width;
    height_ = height;
}

// The renderer goes before its surface. Cleared pointers let the destructor run after a resize
// whose create threw, without releasing anything twice.
void HeadlessHost::destroy() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

void HeadlessHost::resize(int width, int height) {
    destroy();
    create(width, height);
}

} // namespace rt
