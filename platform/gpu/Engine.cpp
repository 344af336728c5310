#include "gpu/Engine.hpp"

#include "gpu/EnterFrameEvent.hpp"
#include "gpu/TextureData.hpp"
#include "runtime/Error.hpp"
#include "runtime/Runtime.hpp"

#include <algorithm>
#include <cmath>

namespace gpu {

namespace {
Engine* currentEngine = nullptr;

// Only the branches where someone listens are walked.
void collectListeners(const std::shared_ptr<DisplayObject>& object, std::vector<std::shared_ptr<DisplayObject>>& out) {
    if (!object->framesHeardBelow()) return;
    if (object->hearsFrames()) out.push_back(object);
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(object.get())) {
        for (int i = 0; i < container->numChildren(); ++i) collectListeners(container->getChildAt(i), out);
    }
}

// Copies `to`'s size of ARGB8888 pixels from `from` at (left, top), which may be `to` itself
// at (0, 0), fully opaque: blending over an opaque background can leave an alpha a step short.
void copyOpaque(const SDL_Surface& from, int left, int top, SDL_Surface& to) {
    for (int y = 0; y < to.h; ++y) {
        const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from.pixels) + (top + y) * from.pitch) + left;
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to.pixels) + y * to.pitch);
        for (int x = 0; x < to.w; ++x) out[x] = in[x] | 0xFF000000;
    }
}

bool wholePixels(double value) { return value == std::floor(value); }
} // namespace

Engine::Engine(rt::Runtime& runtime, RootFactory rootFactory)
    : runtime_(runtime),
      rootFactory_(std::move(rootFactory)),
      stage_(std::make_shared<Stage>(runtime.descriptor().designWidth, runtime.descriptor().designHeight)),
      viewPort_{0, 0, static_cast<double>(runtime.stage().stageWidth()), static_cast<double>(runtime.stage().stageHeight())},
      touches_(*stage_) {
    if (currentEngine) throw rt::Error("only one display framework instance can exist at a time");
    currentEngine = this;
    listeners_.reserve(64);
}

Engine::~Engine() {
    runtime_.removeLayer(this);
    // Textures may outlive the engine (the shared sheet does): their uploads are freed now
    // rather than held until the renderer goes.
    TextureData::releaseAllUploads();
    currentEngine = nullptr;
}

Engine* Engine::current() { return currentEngine; }

void Engine::start() {
    if (started_) return;
    started_ = true;
    runtime_.addLayer(this);
    // The rendering context is reported ready on a later turn; only then is the root made.
    runtime_.post([this] { createRoot(); }, scope_);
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

double Engine::contentScale() const {
    return std::max(viewPort_.width / stage_->stageWidth(), viewPort_.height / stage_->stageHeight());
}

SDL_Rect Engine::viewPortPixels() const {
    return {static_cast<int>(viewPort_.x), static_cast<int>(viewPort_.y), static_cast<int>(viewPort_.width),
            static_cast<int>(viewPort_.height)};
}

void Engine::advance(double seconds) {
    juggler_.advanceTime(seconds);
    broadcastEnterFrame(seconds);
}

void Engine::broadcastEnterFrame(double seconds) {
    // Listeners may change the tree; the list of who hears this frame is fixed first.
    listeners_.clear();
    collectListeners(stage_, listeners_);
    EnterFrameEvent event(seconds);
    for (const auto& object : listeners_) object->dispatchEvent(event);
    listeners_.clear();
}

void Engine::render(SDL_Renderer* renderer) {
    const SDL_Rect clip = viewPortPixels();
    SDL_RenderSetClipRect(renderer, &clip);
    painter_.begin(renderer, contentScale());
    const RenderState state{stageToNative(), 1};
    stage_->render(painter_, state);
    painter_.finish();
    SDL_RenderSetClipRect(renderer, nullptr);
    if (!SDL_GetRenderTarget(renderer)) presentedViewPort_ = viewPort_;
}

bool Engine::paintsEveryPixel(SDL_Renderer* renderer) {
    int width = 0, height = 0;
    if (SDL_GetRenderTarget(renderer) || SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return false;
    if (viewPort_ != rt::Rectangle{0, 0, static_cast<double>(width), static_cast<double>(height)}) return false;
    painter_.begin(renderer, contentScale());
    return painter_.hidesAll(*stage_, {stageToNative(), 1});
}

rt::SurfacePtr Engine::drawToBitmap(int width, int height) {
    // A painter of its own: this may be asked for while a frame is being drawn. Drawn over
    // opaque white, the bitmap stays opaque.
    Painter painter;
    painter.begin(runtime_.renderer(), contentScale());
    const SDL_Rect clip = viewPortPixels();
    rt::SurfacePtr bitmap =
        painter.drawOffscreen(*stage_, {stageToNative(), 1}, width, height, SDL_Color{255, 255, 255, 255}, &clip);
    if (bitmap) {
        copyOpaque(*bitmap, 0, 0, *bitmap);
        return bitmap;
    }
    bitmap.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!bitmap) throw rt::Error(std::string("cannot make a bitmap: ") + SDL_GetError());
    SDL_FillRect(bitmap.get(), nullptr, 0xFFFFFFFF);
    return bitmap;
}

rt::SurfacePtr Engine::presentedBitmap() const {
    const SDL_Surface* picture = runtime_.presentedPicture();
    const rt::Rectangle& view = viewPort_;
    if (!picture || picture->format->format != SDL_PIXELFORMAT_ARGB8888 || presentedViewPort_ != view) return nullptr;
    // What the native display list shows over the stage is no part of the stage's picture.
    rt::Stage& native = runtime_.stage();
    if (native.getBounds(&native).intersects(view)) return nullptr;
    if (!wholePixels(view.x) || !wholePixels(view.y) || !wholePixels(view.width) || !wholePixels(view.height) ||
        view.x < 0 || view.y < 0 || view.width <= 0 || view.height <= 0 || view.right() > picture->w ||
        view.bottom() > picture->h) {
        return nullptr;
    }
    rt::SurfacePtr bitmap(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(view.width), static_cast<int>(view.height),
                                                         32, SDL_PIXELFORMAT_ARGB8888));
    if (!bitmap) return nullptr;
    copyOpaque(*picture, static_cast<int>(view.x), static_cast<int>(view.y), *bitmap);
    return bitmap;
}

bool Engine::pointer(const rt::PointerInput& input) {
    const rt::Point local = stageToNative().inverted().transform(rt::Point{input.x, input.y});
    return touches_.process(input.id, input.phase, local);
}

void Engine::rendererReset() {
    presentedViewPort_.reset();
    TextureData::releaseAllUploads();
}

} // namespace gpu
