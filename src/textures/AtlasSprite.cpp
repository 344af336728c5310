/*
 * Builds a sprite's animation clips from an XML atlas description and an embedded sheet. The
 * constructor only starts the load; onLoaded later parses the text, decodes the sheet and makes
 * one clip per source, then runs clipsReady and the callback. A step that fails reports through
 * fail, and the steps after it are skipped.
 */
#include "textures/AtlasSprite.hpp"

#include "core/FPS.hpp"
#include "runtime/LoadEvents.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/Trace.hpp"

namespace game {

AtlasSprite::AtlasSprite(std::string description, std::string sheetName, std::span<const std::byte> sheet,
                         std::vector<ClipSource> clipSources, std::function<void()> onLoadCallback_)
    : description_(std::move(description)),
      sheetName_(std::move(sheetName)),
      sheet_(sheet),
      clipSources_(std::move(clipSources)),
      onLoadCallback(std::move(onLoadCallback_)) {
    xmlLoader.dataFormat = rt::URLLoaderDataFormat::TEXT;
    // Both listeners capture this. Their scope, loading_, is the last member declared, so it is
    // destroyed before the loader and the members that onLoaded uses.
    xmlLoader.addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { onLoaded(); }, loading_);
    xmlLoader.on<rt::IOErrorEvent>(
        rt::IOErrorEvent::IO_ERROR,
        [this](rt::IOErrorEvent& e) {
            loading_.cancelAll();
            fail(description_ + " not loaded: " + e.text);
        },
        loading_);
    xmlLoader.load(rt::URLRequest(description_));
}

void AtlasSprite::onLoaded() {
    loading_.cancelAll();
    const pugi::xml_parse_result parsed = xml.load_buffer(xmlLoader.data.data(), xmlLoader.data.size());
    if (!parsed) {
        fail(description_ + " is not well-formed XML (" + parsed.description() + ")");
        return;
    }
    texture = gpu::Texture::fromEncoded(sheet_, sheetName_);
    if (!texture) {
        fail("the sheet " + sheetName_ + " of " + description_ + " cannot be decoded");
        return;
    }
    textureAtlas = std::make_unique<gpu::TextureAtlas>(texture, xml);
    for (const ClipSource& source : clipSources_) {
        auto frames = textureAtlas->getTextures(source.prefix);
        if (frames.empty()) {
            // Clips already made from earlier sources are dropped, so a failed load leaves no
            // partly filled table.
            clipTable.clear();
            fail(description_ + " has no frame named \"" + std::string(source.prefix) + "...\"");
            return;
        }
        auto clip = std::make_shared<gpu::MovieClip>(std::move(frames), FPS::FPSECOND);
        clip->setLoop(source.loop);
        // Clips are added in the order of clipSources_, so a source's position there is the index
        // that show takes.
        clipTable.push_back(std::move(clip));
    }
    clipsReady();
    if (onLoadCallback) onLoadCallback();
}

void AtlasSprite::fail(const std::string& why) {
    // Without its frames the game cannot be played: it ends, saying which file is at fault.
    rt::trace(why);
    rt::Runtime::current().application().fail(why);
}

void AtlasSprite::show(int index) {
    if (shownClip) removeChild(shownClip.get());
    // The index must lie within the filled table: with three sources, 0 to 2.
    shownClip = clipTable[static_cast<std::size_t>(index)];
    addChild(shownClip);
}

void AtlasSprite::centrePivot() {
    // Measured in the sprite's own coordinates, which the pivot also uses: x = 10 and width = 40
    // give a pivotX of 30.
    const rt::Rectangle bounds = getBounds(this);
    setPivotX(bounds.x + bounds.width / 2);
    setPivotY(bounds.y + bounds.height / 2);
}

} // namespace game
