#include "textures/AtlasSprite.hpp"

#include "core/FPS.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/Trace.hpp"

namespace game {

AtlasSprite::AtlasSprite(std::string description, std::span<const std::byte> sheet, std::vector<ClipSpec> clipSpecs,
                         std::function<void()> onLoadCallback_)
    : description_(std::move(description)),
      sheet_(sheet),
      clipSpecs_(std::move(clipSpecs)),
      onLoadCallback(std::move(onLoadCallback_)) {
    xmlLoader.dataFormat = rt::URLLoaderDataFormat::TEXT;
    onComplete_ = xmlLoader.addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { onLoaded(); });
    onError_ = xmlLoader.on<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR, [this](rt::IOErrorEvent& e) {
        rt::trace(description_, " not loaded: ", e.text);
    });
    xmlLoader.load(rt::URLRequest(description_));
}

void AtlasSprite::onLoaded() {
    xmlLoader.removeEventListener(onComplete_);
    xmlLoader.removeEventListener(onError_);
    const pugi::xml_parse_result parsed = xml.load_string(xmlLoader.data.c_str());
    if (!parsed) {
        rt::trace(description_, " is not well-formed XML (", parsed.description(), ")");
        return;
    }
    texture = gpu::Texture::fromEncoded(sheet_, description_);
    if (!texture) return;
    textureAtlas = std::make_unique<gpu::TextureAtlas>(texture, xml);
    for (const ClipSpec& spec : clipSpecs_) {
        auto frames = textureAtlas->getTextures(spec.prefix);
        if (frames.empty()) {
            rt::trace(description_, " has no frame named \"", spec.prefix, "...\"");
            clipTable.clear();
            return;
        }
        auto clip = std::make_shared<gpu::MovieClip>(std::move(frames), FPS::FPSECOND);
        clip->setLoop(spec.loop);
        clipTable.push_back(std::move(clip));
    }
    clipsReady();
    if (onLoadCallback) onLoadCallback();
}

void AtlasSprite::show(int index) {
    if (shownClip) removeChild(shownClip.get());
    shownClip = clipTable[static_cast<std::size_t>(index)];
    addChild(shownClip);
}

void AtlasSprite::centrePivot() {
    const rt::Rectangle bounds = getBounds(this);
    setPivotX(bounds.x + bounds.width / 2);
    setPivotY(bounds.y + bounds.height / 2);
}

} // namespace game
