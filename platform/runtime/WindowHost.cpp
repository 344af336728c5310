/*
 * Opens the SDL window and its renderer, and passes what happens to them on to the runtime.
 * pollEvents() offers each event to the input first, then handles the window's own, and leaves the
 * others to the game controllers. wait() passes the time between frames but ends early for an
 * event, which stays queued for pollEvents(). Sizes are read in the renderer's pixels, while SDL
 * sets the window's size in its own units.
 */
#include "runtime/WindowHost.hpp"

#include "runtime/Error.hpp"
#include "runtime/SdlInput.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Trace.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace rt {

namespace {

// SDL falls back on drivers that draw nowhere when no display answers; a window there would
// run unseen forever.
void requireDisplay() {
    // SDL returns null when no video driver is running, which a string cannot be built from; the
    // empty name then passes the test below.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "offscreen" && driver != "dummy") return;
    const char* display = std::getenv("DISPLAY");
    const std::string why = display && *display ? "the display \"" + std::string(display) + "\" does not answer"
                                                : "DISPLAY is not set";
    throw NoDisplayError("no display to open a window on (" + why + "); use --headless to play without one");
}

} // namespace

WindowHost::WindowHost(const std::string& title, int width, int height) {
    requireDisplay();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw Error(std::string("cannot open a window: ") + SDL_GetError());
    // Presenting waits for the screen's refresh here; the software fallback does not ask for that.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        trace("no GPU renderer (", SDL_GetError(), "); drawing in software");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) throw Error(std::string("cannot create a renderer: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, 64, 64);
}

WindowHost::~WindowHost() {
    // The renderer draws into the window, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

int WindowHost::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int WindowHost::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

int WindowHost::screenWidth() const {
    SDL_DisplayMode mode;
    // The display index is negative when SDL cannot tell, and the first display is used then. If
    // its mode cannot be read either, the window's own width stands in.
    return SDL_GetDesktopDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &mode) == 0 ? mode.w : width();
}

int WindowHost::screenHeight() const {
    SDL_DisplayMode mode;
    return SDL_GetDesktopDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &mode) == 0 ? mode.h : height();
}

bool WindowHost::touchscreen() const { return SDL_GetNumTouchDevices() > 0; }

void WindowHost::pollEvents(Runtime& runtime) {
    // Window coordinates differ from the picture's pixels on high-density screens.
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    // Pixels for each window unit: a window 800 wide with an output of 1600 gives 2. The lower
    // bound of 1 avoids dividing by zero.
    const double sx = static_cast<double>(width()) / std::max(1, windowW);
    const double sy = static_cast<double>(height()) / std::max(1, windowH);

    const SdlInput::Geometry geometry{sx, sy, width(), height()};
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // An event the input has taken goes no further.
        if (input_.deliver(e, runtime, geometry)) continue;
        switch (e.type) {
        case SDL_QUIT:
            runtime.application().exit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
                runtime.application().setActive(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                runtime.application().setActive(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                // A window can be restored without getting the focus; it then stays inactive until
                // FOCUS_GAINED arrives.
                if (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) runtime.application().setActive(true);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                runtime.hostResized();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                runtime.pictureLost();
                break;
            case SDL_WINDOWEVENT_CLOSE:
                runtime.application().exit();
                break;
            default:
                break;
            }
            break;
        default:
            // Events of every other type are offered to the controllers.
            runtime.gameControllers().handle(e, runtime.stage());
            break;
        }
    }
}

void WindowHost::wait(Micros timeout) {
    // SDL waits for events in whole milliseconds: wait for them as long as that cannot be too
    // long, then sleep what is left, so that the frame comes on time without spinning for it.
    constexpr Micros LONGEST = 100000;
    // The deadline is fixed before SDL waits, so the time spent there counts towards it. One call
    // lasts about 100 ms at most, however long the timeout.
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(std::min(timeout, LONGEST));
    // Rounded down: of 16700 microseconds SDL waits 16 ms and the sleep takes the remaining 700.
    // Below 1000 only the sleep is left, and a negative timeout returns at once.
    const int ms = static_cast<int>(std::clamp<Micros>(timeout / 1000, 0, LONGEST / 1000));
    // With null for the event, SDL reports that one is there but leaves it in the queue.
    if (ms > 0 && SDL_WaitEventTimeout(nullptr, ms) == 1) return;
    std::this_thread::sleep_until(until);
}

void WindowHost::present() { SDL_RenderPresent(renderer_); }

// Takes window units, so on a high-density screen width() may then report more than was asked for.
void WindowHost::resize(int width, int height) { SDL_SetWindowSize(window_, width, height); }

void WindowHost::setFullScreen(bool fullScreen) {
    // The desktop kind of full screen keeps the screen's present mode and fits the window to it.
    SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

} // namespace rt
