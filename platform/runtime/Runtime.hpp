#pragma once

#include "runtime/ApplicationDescriptor.hpp"
#include "runtime/Capabilities.hpp"
#include "runtime/Clock.hpp"
#include "runtime/Directories.hpp"
#include "runtime/EnterFrameBroadcast.hpp"
#include "runtime/GameControllers.hpp"
#include "runtime/Host.hpp"
#include "runtime/KeyboardEvent.hpp"
#include "runtime/KeyboardFocus.hpp"
#include "runtime/Layer.hpp"
#include "runtime/NativeApplication.hpp"
#include "runtime/NativePointer.hpp"
#include "runtime/NativeWindow.hpp"
#include "runtime/NetworkInfo.hpp"
#include "runtime/PointerInput.hpp"
#include "runtime/PostQueue.hpp"
#include "runtime/Random.hpp"
#include "runtime/RuntimeOptions.hpp"
#include "runtime/Services.hpp"
#include "runtime/Stage.hpp"
#include "runtime/StandingFrame.hpp"
#include "runtime/TimerService.hpp"

#include <cstdint>
#include <functional>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace rt {

class HttpClient;
class Scope;
class SoundMixer;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The application runtime: one per process. It owns the main loop and its clock, the timers,
// the completions posted from other threads, the native stage, the application object, the
// sound output and the services that belong to this runtime alone (Services.hpp).
// Everything it dispatches runs on the main thread, one thing at a time.
//
// A loop turn: window and input events, posted completions, sounds starting and ending, due
// timers, and, when a frame is due, the stage's ENTER_FRAME, each layer's advance, then drawing
// the layers and the native display list above them, unless nothing of them has changed since
// the picture on the host was drawn.
class Runtime {
public:
    // Reads the descriptor from the application directory; throws rt::Error when it is
    // missing or malformed, or when another runtime exists.
    explicit Runtime(const RuntimeOptions& options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The live runtime; throws rt::Error when there is none.
    static Runtime& current();
    static bool exists();
    // Names the renderer in use: every renderer of the process, in this runtime or another, has
    // its own. Textures die with their renderer, so an upload made under another generation is
    // gone and must be neither drawn nor destroyed.
    std::uint64_t rendererGeneration() const { return rendererGeneration_; }
    // True while `generation` names the renderer of the live runtime.
    static bool rendererIsLive(std::uint64_t generation);

    const ApplicationDescriptor& descriptor() const { return descriptor_; }
    const Directories& directories() const { return directories_; }
    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
    NativeApplication& application() { return application_; }
    const Capabilities& capabilities() const { return *capabilities_; }
    NativePointer& nativePointer() { return *nativePointer_; }
    NativeWindow& nativeWindow() { return *nativeWindow_; }
    TimerService& timers() { return timers_; }
    Random& random() { return random_; }
    SoundMixer& soundMixer() { return *soundMixer_; }
    Services& services() { return services_; }
    // Remote locations' transfers; its worker thread starts at the first use.
    HttpClient& http();
    NetworkInfo& networkInfo() { return networkInfo_; }
    KeyboardFocus& focus() { return focus_; }
    GameControllers& gameControllers() { return *gameControllers_; }
    // The native display objects that hear ENTER_FRAME after the stage, each frame.
    const std::shared_ptr<EnterFrameBroadcast>& enterFrames() const { return enterFrames_; }
    bool headless() const { return headless_; }

    Micros now() const { return clock_->now(); }
    // Whole milliseconds since the runtime started.
    int getTimer() const { return static_cast<int>(now() / 1000); }
    std::uint64_t frameCount() const { return frameCount_; }

    // Runs `task` on the main thread at the next loop turn. Safe from any thread.
    void post(std::function<void()> task);
    // Main thread only: the task is dropped, never run, if the scope ends first.
    void post(std::function<void()> task, Scope& scope);
    // Waits, without moving the clock, until work posted from another thread arrives, and runs
    // a loop turn to deliver it; false when `timeout` of real time passes first.
    bool waitForPosted(std::chrono::milliseconds timeout);

    // The window's loop, until the application exits.
    void run();
    // One loop turn at the current time.
    void turn();
    // Manual clock only: moves time forward by `ms`, running every timer and frame on the way
    // at its own time. Turns due at once again and again (a timer re-armed with no delay) run a
    // thousand at one instant, then a millisecond later, so that time still moves on.
    void advance(double ms);
    // Manual clock only: `ms` pass at once with nothing run, as while the main thread is busy
    // (a slow frame handler calls it). What fell due meanwhile runs at the next turn, late.
    void stall(double ms);
    // Manual clock only: moves time to each of the next `count` frames and runs them.
    void runFrames(int count);

    void addLayer(Layer* layer);
    void removeLayer(Layer* layer);
    SDL_Renderer* renderer() { return host_->renderer(); }
    // The last frame's picture as the host presented it, at the host's size, while nothing has
    // been drawn since (not during a frame's drawing, nor after a capture or a resize); null
    // when the host does not keep it.
    const SDL_Surface* presentedPicture() const { return presented_ ? host_->presentedPicture() : nullptr; }

    // Input, from the window or injected by tests. Pointers go to the native display list
    // first and then down the layers until one takes them; the stage's pointer position
    // follows every one, and a press also moves the keyboard focus. Keys and typed text
    // (UTF-8) go where the focus says.
    void pointer(const PointerInput& input);
    // The wheel turned `delta` steps over a stage point: to the native display list there.
    void wheel(double x, double y, double delta);
    void key(std::string_view type, int keyCode, bool repeat, KeyModifiers modifiers = {});
    void textInput(std::string_view text);
    // The input method's text being composed, its cursor at `cursor` characters in.
    void textComposition(std::string_view text, int cursor);
    // The window changed size, or a headless run asks for another size. When the host replaces
    // its renderer to resize, the layers hear rendererReset() first and a new renderer
    // generation starts.
    void hostResized();
    void resizeStage(int width, int height);
    void toggleFullScreen();
    // The host lost its picture (a window uncovered): the next frame draws it again.
    void pictureLost() { standing_.forget(); }

    // The current picture (layers and native display list), drawn anew, at the stage's size.
    SurfacePtr capture();
    // capture() written as a PNG; throws rt::IOError when it cannot be written.
    void saveScreenshot(const std::string& path);

private:
    void frame();
    void draw();
    void wakeHost();
    void scheduleNextFrame();
    // The earliest time something is due: a frame, a timer or the end of a sound.
    Micros nextWake();
    // Paces the frames by the stage's frame rate if that has changed since the last frame.
    void followFrameRate();

    bool headless_;
    bool drawFrames_;
    ApplicationDescriptor descriptor_;
    Directories directories_;
    std::unique_ptr<Clock> clock_;
    ManualClock* manualClock_ = nullptr;
    TimerService timers_;
    PostQueue posted_;
    Random random_;
    NativeApplication application_;
    std::unique_ptr<Host> host_;
    std::unique_ptr<GameControllers> gameControllers_;
    std::uint64_t rendererGeneration_ = 0;
    bool presented_ = false;
    std::unique_ptr<Capabilities> capabilities_;
    std::shared_ptr<Stage> stage_;
    std::unique_ptr<NativePointer> nativePointer_;
    std::unique_ptr<NativeWindow> nativeWindow_;
    KeyboardFocus focus_;
    std::unique_ptr<SoundMixer> soundMixer_;
    // Shared with the objects that joined it, which hold it weakly: they may outlive the runtime.
    std::shared_ptr<EnterFrameBroadcast> enterFrames_ = std::make_shared<EnterFrameBroadcast>();
    std::vector<Layer*> layers_;
    StandingFrame standing_;
    // Who took each pointer that is down: a layer, or the native display list (null).
    struct PointerOwner {
        int id;
        Layer* layer;
    };
    std::vector<PointerOwner> pointerOwners_;

    double frameRate_;
    Micros framePeriod_;
    Micros frameOrigin_ = 0;
    std::uint64_t framesSinceOrigin_ = 0;
    Micros nextFrame_ = 0;
    Micros lastFrame_ = 0;
    std::uint64_t frameCount_ = 0;

    NetworkInfo networkInfo_;
    HttpSettings httpSettings_;
    // Reset by ~Runtime once the services have ended: its thread stops, and its tasks are never
    // delivered, before the rest goes.
    std::unique_ptr<HttpClient> http_;

    // Ended by ~Runtime before any other part goes.
    Services services_{*this};
};

} // namespace rt
