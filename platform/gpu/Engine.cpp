#include "gpu/Engine.hpp"

#include "gpu/EnterFrameEvent.hpp"
#include "gpu/TextureData.hpp"
#include "runtime/Error.hpp"
#include "runtime/Runtime.hpp"

namespace gpu {

namespace {
Engine* currentEngine = nullptr;

void collectListeners(const std::shared_ptr<DisplayObject>& object, std::vector<std::shared_ptr<DisplayObject>>& out) {
    if (object->hasEventListener(rt::Event::ENTER_FRAME)) out.push_back(object);
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(object.get())) {
        for (int i = 0; i < container->numChildren(); ++i) collectListeners(container->getChildAt(i), out);
    }
}
} // namespace

Engine::Engine(rt::Runtime& runtime, RootFactory rootFactory)
    : runtime_(runtime),
      rootFactory_(std::move(rootFactory)),
      stage_(std::make_shared<Stage>(runtime.descriptor().designWidth, runtime.descriptor().designHeight)),
      viewPort_{0, 0, static_cast<double>(runtime.stage().stageWidth()), static_cast<double>(runtime.stage().stageHeight())} {
    if (currentEngine) throw rt::Error("only one display framework instance can exist at a time");
    currentEngine = this;
    listeners_.reserve(64);
}

Engine::~Engine() {
    runtime_.removeLayer(this);
    currentEngine = nullptr;
}

Engine* Engine::current() { return currentEngine; }

void Engine::start() {
    if (started_) return;
    started_ = true;
    runtime_.addLayer(this);
    // The rendering context is reported ready on a later turn; only then is the root made.
    runtime_.post([this] { createRoot(); });
}

void Engine::createRoot() {
    if (root_ || !rootFactory_) return;
    root_ = rootFactory_();
    if (root_) stage_->addChild(root_);
    rt::Event ready(ROOT_CREATED);
    dispatchEvent(ready);
}

rt::Matrix Engine::stageToNative() const {
    return rt::Matrix::translation(viewPort_.x, viewPort_.y) *
           rt::Matrix::scaling(viewPort_.width / stage_->stageWidth(), viewPort_.height / stage_->stageHeight());
}

void Engine::advance(double seconds) { broadcastEnterFrame(seconds); }

void Engine::broadcastEnterFrame(double seconds) {
    // Listeners may change the tree; the list of who hears this frame is fixed first.
    listeners_.clear();
    collectListeners(stage_, listeners_);
    EnterFrameEvent event(seconds);
    for (const auto& object : listeners_) object->dispatchEvent(event);
    listeners_.clear();
}

void Engine::render(SDL_Renderer* renderer) {
    const SDL_Rect clip{static_cast<int>(viewPort_.x), static_cast<int>(viewPort_.y), static_cast<int>(viewPort_.width),
                        static_cast<int>(viewPort_.height)};
    SDL_RenderSetClipRect(renderer, &clip);
    painter_.begin(renderer);
    const RenderState state{stageToNative(), 1};
    stage_->render(painter_, state);
    painter_.finish();
    SDL_RenderSetClipRect(renderer, nullptr);
}

bool Engine::pointer(const rt::PointerInput& input) {
    const rt::Point local = stageToNative().inverted().transform(rt::Point{input.x, input.y});
    return stage_->hitTest(local) != nullptr;
}

void Engine::rendererReset() { TextureData::releaseAllUploads(); }

} // namespace gpu
