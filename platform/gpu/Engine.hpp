#pragma once

#include "gpu/DisplayObject.hpp"
#include "gpu/Juggler.hpp"
#include "gpu/Painter.hpp"
#include "gpu/Stage.hpp"
#include "gpu/TouchProcessor.hpp"
#include "runtime/EventDispatcher.hpp"
#include "runtime/Layer.hpp"
#include "runtime/Rectangle.hpp"
#include "runtime/Scope.hpp"

#include <functional>
#include <optional>
#include <memory>
#include <vector>

namespace rt {
class Runtime;
}

namespace gpu {

// The GPU display framework instance: a stage of the design size drawn scaled into a viewport
// on the runtime's native stage, below the native display list. The root is made by the
// factory once the rendering context is ready, on a loop turn after start(). Each frame the
// animation clock advances, then the stage's objects hear ENTER_FRAME, then the stage is drawn.
class Engine : public rt::EventDispatcher, public rt::Layer {
public:
    static constexpr std::string_view ROOT_CREATED = "rootCreated";
    using RootFactory = std::function<std::shared_ptr<DisplayObject>()>;

    // The stage takes the runtime descriptor's design size; the viewport covers the native stage.
    Engine(rt::Runtime& runtime, RootFactory rootFactory);
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of the running program, or null.
    static Engine* current();

    void start();
    bool started() const { return started_; }

    Stage& stage() { return *stage_; }
    const std::shared_ptr<DisplayObject>& root() const { return root_; }
    // The animation clock, advanced every frame.
    Juggler& juggler() { return juggler_; }
    // The painter of the frames; its draw calls are those of the last frame.
    const Painter& painter() const { return painter_; }

    // Where the stage is drawn on the native stage, in its pixels.
    const rt::Rectangle& viewPort() const { return viewPort_; }
    void setViewPort(const rt::Rectangle& viewPort) { viewPort_ = viewPort; }
    // From stage points to native stage pixels.
    rt::Matrix stageToNative() const;
    // Native pixels per stage point (the larger of the two axes').
    double contentScale() const;

    // A new opaque ARGB8888 bitmap, white where nothing is drawn, holding the stage as it shows
    // on the native stage through the viewport, one bitmap pixel per native pixel from the
    // top-left corner. Only the stage: the native display list above it is left out.
    rt::SurfacePtr drawToBitmap(int width, int height);
    // The same picture read from the frame last presented instead of drawn again, when the
    // runtime's host keeps that frame, the stage was drawn into it through this viewport, in
    // whole pixels, and the native display list shows nothing over the viewport; null
    // otherwise. The stage's changes since that frame do not show in it.
    rt::SurfacePtr presentedBitmap() const;

    void advance(double seconds) override;
    void render(SDL_Renderer* renderer) override;
    // When the stage fills the whole picture and something opaque on it hides all below.
    bool paintsEveryPixel(SDL_Renderer* renderer) override;
    bool pointer(const rt::PointerInput& input) override;
    void rendererReset() override;

private:
    void createRoot();
    void broadcastEnterFrame(double seconds);
    SDL_Rect viewPortPixels() const;

    rt::Runtime& runtime_;
    RootFactory rootFactory_;
    std::shared_ptr<Stage> stage_;
    std::shared_ptr<DisplayObject> root_;
    rt::Rectangle viewPort_;
    // The viewport of the stage's last drawing onto the host's picture, if that was the last.
    std::optional<rt::Rectangle> presentedViewPort_;
    bool started_ = false;
    Juggler juggler_;
    TouchProcessor touches_;
    Painter painter_;
    // Kept between frames so the frame broadcast allocates nothing.
    std::vector<std::shared_ptr<DisplayObject>> listeners_;
    rt::Scope scope_;
};

} // namespace gpu
