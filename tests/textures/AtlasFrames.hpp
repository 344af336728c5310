#pragma once

#include "gpu/DisplayObjectContainer.hpp"
#include "gpu/MovieClip.hpp"
#include "gpu/Texture.hpp"
#include "runtime/Rectangle.hpp"

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace worldtest {

// The frames that an atlas description names, to tell which one a clip shows.
class AtlasFrames {
public:
    explicit AtlasFrames(const std::filesystem::path& description) {
        pugi::xml_document xml;
        if (!xml.load_file(description.c_str())) throw std::runtime_error("cannot read " + description.string());
        for (const pugi::xml_node sub : xml.child("TextureAtlas").children("SubTexture")) {
            frames_[sub.attribute("name").as_string()] = {sub.attribute("x").as_double(), sub.attribute("y").as_double(),
                                                          sub.attribute("width").as_double(),
                                                          sub.attribute("height").as_double()};
        }
    }

    const rt::Rectangle& region(const std::string& name) const { return frames_.at(name); }

    // The name of the frame the clip shows now.
    std::string shownBy(const gpu::MovieClip& clip) const {
        for (const auto& [name, region] : frames_) {
            if (clip.texture() && clip.texture()->pixelRegion() == region) return name;
        }
        return "(none)";
    }

    // The frame shown by the sprite's only child, a clip; "(empty)" for an empty sprite.
    std::string shownIn(const gpu::DisplayObjectContainer& sprite) const {
        if (sprite.numChildren() == 0) return "(empty)";
        const auto* clip = dynamic_cast<const gpu::MovieClip*>(sprite.getChildAt(0).get());
        return clip ? shownBy(*clip) : "(no clip)";
    }

private:
    std::map<std::string, rt::Rectangle> frames_;
};

// The clip a sprite shows as its only child.
inline gpu::MovieClip& shownClip(const gpu::DisplayObjectContainer& sprite) {
    if (sprite.numChildren() != 1) throw std::runtime_error("not one child");
    return dynamic_cast<gpu::MovieClip&>(*sprite.getChildAt(0));
}

} // namespace worldtest
