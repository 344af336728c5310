#pragma once

#include "gpu/MovieClip.hpp"
#include "gpu/Texture.hpp"
#include "gpu/TextureAtlas.hpp"
#include "physic/display/SpritePhysic.hpp"
#include "runtime/Scope.hpp"
#include "runtime/URLLoader.hpp"

#include <pugixml.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A physics sprite that shows one of several frame animations cut from a sheet of its own.
// It reads the sheet's atlas description from the application directory, asynchronously;
// once every clip is made it lets the subclass show its first one and then calls back.
// A description that cannot be read or parsed, or lacks the frames of a clip, ends the
// application with a failure naming the file; the callback never runs.
class AtlasSprite : public physic::SpritePhysic {
protected:
    struct ClipSource {
        std::string_view prefix;
        bool loop;
    };

    // `sheetName` names the embedded sheet in the log.
    AtlasSprite(std::string description, std::string sheetName, std::span<const std::byte> sheet,
                std::vector<ClipSource> clipSources, std::function<void()> onLoadCallback);

    // Called once the clip table is full, before the callback.
    virtual void clipsReady() = 0;
    // Replaces the shown clip by the table's clip at `index`.
    void show(int index);
    // Puts the framework pivot at the centre of the current bounds.
    void centrePivot();

    std::shared_ptr<gpu::MovieClip> shownClip;
    std::vector<std::shared_ptr<gpu::MovieClip>> clipTable;

private:
    void onLoaded();
    void fail(const std::string& why);

    std::string description_;
    std::string sheetName_;
    std::span<const std::byte> sheet_;
    std::vector<ClipSource> clipSources_;
    std::function<void()> onLoadCallback;
    rt::URLLoader xmlLoader;
    pugi::xml_document xml;
    std::shared_ptr<gpu::Texture> texture;
    std::unique_ptr<gpu::TextureAtlas> textureAtlas;
    // Holds the listeners on the description's load until it has arrived or failed.
    rt::Scope loading_;
};

} // namespace game
