#include "runtime/Runtime.hpp"

#include "runtime/Error.hpp"
#include "runtime/HeadlessHost.hpp"
#include "runtime/HeapReuse.hpp"
#include "runtime/HttpClient.hpp"
#include "runtime/KeyboardEvent.hpp"
#include "runtime/OffscreenTarget.hpp"
#include "runtime/SoundMixer.hpp"
#include "runtime/TextEvent.hpp"
#include "runtime/WindowHost.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace rt {

namespace {

Runtime* liveRuntime = nullptr;

// The counter is shared by the whole process, so a number from an earlier runtime never matches a
// renderer of a later one.
std::uint64_t newRendererGeneration() {
    static std::uint64_t last = 0;
    return ++last;
}

// The manual clock stands still while turns are due at once. Work that asks for another turn
// at once again and again (a timer re-armed with no delay) would hold it still for good, where
// a real loop's turns take time: after this many turns at one instant, time moves on a step.
constexpr int TURNS_AT_ONE_INSTANT = 1000;
constexpr Micros STEP_AFTER_THEM = 1000;

std::uint64_t timeSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Runtime::Runtime(const RuntimeOptions& options)
    : headless_([&] {
          if (options.device && !options.headless) throw Error("a device profile is for headless runs only");
          return options.headless;
      }()),
      drawFrames_(!options.headless || options.drawFrames),
      descriptor_([&] {
          if (liveRuntime) throw Error("only one runtime can exist at a time");
          const auto appDir = Directories::applicationDirectory(options.directories);
          return ApplicationDescriptor::load(appDir / ApplicationDescriptor::FILE_NAME);
      }()),
      directories_(Directories::resolve(options.directories, Directories::applicationDirectory(options.directories),
                                        descriptor_.id)),
      clock_(options.headless ? std::unique_ptr<Clock>(new ManualClock) : std::unique_ptr<Clock>(new RealClock)),
      manualClock_(dynamic_cast<ManualClock*>(clock_.get())),
      timers_(*clock_),
      random_(options.seed.value_or(timeSeed())),
      stage_(std::make_shared<Stage>()),
      focus_(*stage_),
      frameRate_(descriptor_.frameRate),
      framePeriod_(std::llround(1e6 / frameRate_)), httpSettings_(options.http) {
    HeapReuse::keepFreedMemory();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, headless_ ? "dummy" : "");
    if (headless_) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        throw Error(std::string("cannot start SDL: ") + SDL_GetError());
    }
    const int width = std::max(1, static_cast<int>(std::lround(descriptor_.designWidth * options.scale)));
    const int height = std::max(1, static_cast<int>(std::lround(descriptor_.designHeight * options.scale)));
    try {
        if (headless_) {
            host_ = std::make_unique<HeadlessHost>(width, height, posted_, options.device);
        } else {
            host_ = std::make_unique<WindowHost>(descriptor_.name, width, height);
        }
    } catch (...) {
        SDL_Quit();
        throw;
    }
    rendererGeneration_ = newRendererGeneration();
    gameControllers_ = std::make_unique<GameControllers>(!headless_ || options.gameControllers);
    const bool namedSystem = options.device && !options.device->os.empty();
    capabilities_ = std::make_unique<Capabilities>(
        namedSystem ? options.device->os : Capabilities::systemDescription(), *host_);
    nativePointer_ = std::make_unique<NativePointer>(*stage_, *clock_, *capabilities_);
    nativeWindow_ = std::make_unique<NativeWindow>(host_->window(), *stage_, *clock_);
    stage_->setFrameRate(descriptor_.frameRate);
    stage_->setSize(host_->width(), host_->height());
    stage_->setFullScreenSize(host_->screenWidth(), host_->screenHeight());
    soundMixer_ = std::make_unique<SoundMixer>(options.sound, headless_, *clock_);
    liveRuntime = this;
}

Runtime::~Runtime() {
    // The application's objects go first, while the runtime they stand on still runs.
    while (stage_->numChildren() > 0) stage_->removeChildAt(stage_->numChildren() - 1);
    // Ended before liveRuntime is cleared, so what services_ and http_ run while ending can still
    // call current(). SDL_Quit waits until host_ is gone.
    services_.end();
    http_.reset();
    liveRuntime = nullptr;
    soundMixer_.reset();
    nativeWindow_.reset();
    gameControllers_.reset();
    host_.reset();
    SDL_Quit();
}

Runtime& Runtime::current() {
    if (!liveRuntime) throw Error("no runtime is running");
    return *liveRuntime;
}

bool Runtime::exists() { return liveRuntime != nullptr; }

// Made on first use, so a program that never asks for it creates no client.
HttpClient& Runtime::http() {
    if (!http_) http_ = std::make_unique<HttpClient>(*this, httpSettings_);
    return *http_;
}

bool Runtime::rendererIsLive(std::uint64_t generation) {
    return liveRuntime && liveRuntime->rendererGeneration_ == generation;
}

void Runtime::post(std::function<void()> task) {
    posted_.post(std::move(task));
    wakeHost();
}

void Runtime::post(std::function<void()> task, Scope& scope) {
    posted_.post(std::move(task), scope);
    wakeHost();
}

void Runtime::wakeHost() {
    // A headless host waits on the queue itself.
    if (headless_) return;
    // SDL lets any thread push events, so a posting thread can wake a main thread asleep in SDL's
    // event wait.
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
}

// Measures real time even when the runtime's clock is manual. The deadline is fixed once, so a
// host wait that ends early for another reason does not extend the timeout. When a task has come,
// a whole turn runs, not just the delivery.
bool Runtime::waitForPosted(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!posted_.hasWaiting()) {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        host_->wait(left.count());
    }
    turn();
    return true;
}

void Runtime::run() {
    while (!application_.exitRequested()) {
        turn();
        // The turn may have asked to exit; without this check the loop could sleep once more
        // before noticing.
        if (application_.exitRequested()) break;
        const Micros wake = nextWake();
        if (posted_.hasWaiting()) continue;
        const Micros wait = wake - now();
        if (wait > 0) host_->wait(wait);
    }
}

// Input, tasks, sound and timers come before the frame, so a frame due now shows their effects.
// The frame rate is followed again just before the check because any of them may have changed it
// on the stage.
void Runtime::turn() {
    host_->pollEvents(*this);
    // Tasks posted by these tasks wait for the next turn.
    posted_.deliver();
    soundMixer_->update();
    timers_.fireDue();
    followFrameRate();
    if (now() >= nextFrame_) frame();
}

void Runtime::advance(double ms) {
    if (!manualClock_) throw Error("advance() needs a headless runtime");
    const Micros target = now() + std::max<Micros>(0, std::llround(ms * 1000.0));
    int turnsHere = 0;
    for (;;) {
        Micros next = std::max(nextWake(), now());
        if (next == now() && ++turnsHere > TURNS_AT_ONE_INSTANT) next += STEP_AFTER_THEM;
        if (next != now()) turnsHere = 0;
        if (next > target) break;
        manualClock_->set(next);
        turn();
    }
    // A stall on the way took the clock past the target: what is due now waits for the next turn.
    if (now() > target) return;
    manualClock_->set(target);
    turn();
}

// Moves the clock without running a turn, so whatever fell due in between is found late by the
// next one.
void Runtime::stall(double ms) {
    if (!manualClock_) throw Error("stall() needs a headless runtime");
    manualClock_->set(now() + std::max<Micros>(0, std::llround(ms * 1000.0)));
}

void Runtime::runFrames(int count) {
    if (!manualClock_) throw Error("runFrames() needs a headless runtime");
    for (int i = 0; i < count; ++i) {
        const std::uint64_t target = frameCount_ + 1;
        // A frame rate changed on the way moves the frame: go on to where it is now.
        while (frameCount_ < target) {
            followFrameRate();
            advance(static_cast<double>(std::max<Micros>(0, nextFrame_ - now())) / 1000.0);
        }
    }
}

// The earliest of the next frame, timer and sound; it may lie in the past, and callers must allow
// for that.
Micros Runtime::nextWake() {
    followFrameRate();
    Micros next = nextFrame_;
    if (const auto due = timers_.nextDue()) next = std::min(next, *due);
    if (const auto due = soundMixer_->nextDue()) next = std::min(next, *due);
    return next;
}

void Runtime::followFrameRate() {
    if (stage_->frameRate() == frameRate_) return;
    frameRate_ = stage_->frameRate();
    framePeriod_ = std::llround(1e6 / frameRate_);
    if (frameCount_ == 0) return; // the first frame stays due at once
    // The new pace counts from the last frame. With that frame at 100000 and a change to 30 frames
    // a second, the next is due at 133333 and the one after at 166667.
    frameOrigin_ = lastFrame_;
    framesSinceOrigin_ = 1;
    nextFrame_ = lastFrame_ + framePeriod_;
}

void Runtime::scheduleNextFrame() {
    const Micros t = now();
    ++framesSinceOrigin_;
    // Counted from the origin rather than by adding framePeriod_, so rounding does not build up:
    // at 60 frames a second the third frame falls at 50000 microseconds, where three rounded
    // periods of 16667 would give 50001.
    nextFrame_ = frameOrigin_ + std::llround(framesSinceOrigin_ * 1e6 / frameRate_);
    if (nextFrame_ <= t) {
        // Fallen behind (a slow frame or a stall): pace from now rather than rush to catch up.
        frameOrigin_ = t;
        framesSinceOrigin_ = 1;
        nextFrame_ = t + framePeriod_;
    }
}

void Runtime::frame() {
    const Micros t = now();
    const double seconds = manualClock_ ? static_cast<double>(framePeriod_) / 1e6
                                        : std::clamp(static_cast<double>(t - lastFrame_) / 1e6, 0.0, 0.25);
    lastFrame_ = t;
    ++frameCount_;
    scheduleNextFrame();
    Event enterFrame(Event::ENTER_FRAME);
    stage_->dispatchEvent(enterFrame);
    enterFrames_->dispatch();
    for (std::size_t i = 0; i < layers_.size(); ++i) layers_[i]->advance(seconds);
    if (!drawFrames_ || standing_.stands(*stage_, layers_, rendererGeneration_)) return;
    standing_.record(*stage_, layers_, rendererGeneration_);
    draw();
    host_->present();
    presented_ = true;
}

void Runtime::draw() {
    presented_ = false;
    SDL_Renderer* r = host_->renderer();
    if (std::none_of(layers_.begin(), layers_.end(), [r](Layer* layer) { return layer->paintsEveryPixel(r); })) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    }
    for (std::size_t i = 0; i < layers_.size(); ++i) layers_[i]->render(r);
    stage_->render(RenderContext{r, Matrix{}, 1});
}

// Layers are not owned: the pointer is used every frame until removeLayer(), so a layer must be
// removed before it is destroyed. Adding one twice has no effect.
void Runtime::addLayer(Layer* layer) {
    if (std::find(layers_.begin(), layers_.end(), layer) == layers_.end()) layers_.push_back(layer);
}

void Runtime::removeLayer(Layer* layer) {
    std::erase(layers_, layer);
    // Drops its held presses too, or the next move or release would call a layer that may be gone.
    std::erase_if(pointerOwners_, [layer](const PointerOwner& o) { return o.layer == layer; });
}

// A press is offered to the native stage, then to the layers from the top down until one accepts.
// The taker is remembered by pointer id, so a drag stays with it after leaving its area. A hover
// is offered the same way but never creates an owner.
void Runtime::pointer(const PointerInput& input) {
    stage_->setMousePosition(input.x, input.y);
    const auto owned = std::find_if(pointerOwners_.begin(), pointerOwners_.end(),
                                    [&input](const PointerOwner& o) { return o.id == input.id; });
    if (input.phase == PointerPhase::MOVE || input.phase == PointerPhase::UP) {
        // Moves and the release belong to whoever took the press, wherever they happen.
        if (owned == pointerOwners_.end()) return;
        // Copied because the erase below, and whatever the receiver does, can invalidate the
        // iterator.
        const PointerOwner owner = *owned;
        if (input.phase == PointerPhase::UP) pointerOwners_.erase(owned);
        // A null layer marks a press that the native stage took.
        if (owner.layer) {
            owner.layer->pointer(input);
        } else {
            nativePointer_->deliver(input);
        }
        return;
    }
    if (owned != pointerOwners_.end()) pointerOwners_.erase(owned); // a press whose release never came
    Layer* taker = nullptr;
    const bool native = nativePointer_->takes({input.x, input.y});
    if (input.phase == PointerPhase::DOWN) {
        // A press that misses the native stage reports null to focus_, even if a layer goes on to
        // take it.
        focus_.pointerPressed(native ? stage_->hitObject({input.x, input.y}) : nullptr);
    }
    if (native) {
        nativePointer_->deliver(input);
    } else {
        for (auto it = layers_.rbegin(); it != layers_.rend() && !taker; ++it) {
            if ((*it)->pointer(input)) taker = *it;
        }
    }
    // A press nobody took leaves no owner, so its moves and release are ignored.
    if (input.phase == PointerPhase::DOWN && (native || taker)) pointerOwners_.push_back({input.id, taker});
}

void Runtime::wheel(double x, double y, double delta) {
    stage_->setMousePosition(x, y);
    nativePointer_->wheel({x, y}, delta);
}

void Runtime::key(std::string_view type, int keyCode, bool repeat, KeyModifiers modifiers) {
    KeyboardEvent event(type, keyCode, repeat, modifiers);
    focus_.deliver(event);
}

void Runtime::textInput(std::string_view text) {
    TextEvent event(TextEvent::TEXT_INPUT, text);
    focus_.deliver(event);
}

void Runtime::textComposition(std::string_view text, int cursor) {
    TextEvent event(TextEvent::TEXT_COMPOSITION, text, cursor);
    focus_.deliver(event);
}

void Runtime::hostResized() {
    presented_ = false;
    // The full-screen size first: RESIZE listeners read both.
    stage_->setFullScreenSize(host_->screenWidth(), host_->screenHeight());
    stage_->setSize(host_->width(), host_->height());
}

void Runtime::resizeStage(int width, int height) {
    if (host_->replacesRendererOnResize()) {
        // Layers are told while the old renderer still exists, since host_->resize() is what
        // replaces it.
        for (Layer* layer : layers_) layer->rendererReset();
        // Before the old renderer goes, so nothing made with it is touched even if no new one comes.
        rendererGeneration_ = newRendererGeneration();
    }
    host_->resize(width, height);
    // Reads the size back from the host, which may differ from the one requested.
    hostResized();
}

// Any state other than NORMAL counts as full screen and goes back to NORMAL.
void Runtime::toggleFullScreen() {
    const bool full = stage_->displayState() == Stage::NORMAL;
    host_->setFullScreen(full);
    stage_->setDisplayState(full ? Stage::FULL_SCREEN_INTERACTIVE : Stage::NORMAL);
    hostResized();
}

// Draws the current state into an offscreen target without advancing layers or presenting, so it
// works even when drawFrames_ is off. The inner block ends the target's life before the result is
// checked.
SurfacePtr Runtime::capture() {
    SurfacePtr surface;
    {
        const OffscreenTarget target(host_->renderer(), stage_->stageWidth(), stage_->stageHeight());
        if (target.ready()) {
            draw();
            surface = target.read();
        }
    }
    if (!surface) throw Error(std::string("cannot capture the picture: ") + SDL_GetError());
    return surface;
}

void Runtime::saveScreenshot(const std::string& path) {
    const SurfacePtr picture = capture();
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    if (!file) throw IOError("cannot write " + path + ": " + SDL_GetError());
    // The 0 leaves the file open, so that the result of closing it can be checked below.
    const bool encoded = IMG_SavePNG_RW(picture.get(), file, 0) == 0;
    // The last buffered bytes reach the file on closing: a full disk shows only there.
    const bool closed = SDL_RWclose(file) == 0;
    if (!encoded || !closed) throw IOError("cannot write " + path + ": " + SDL_GetError());
}

} // namespace rt
