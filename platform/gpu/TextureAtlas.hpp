#pragma once

#include "runtime/Rectangle.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace gpu {

class Texture;

// Named regions of one texture, read from an XML description:
//   <TextureAtlas><SubTexture name="walking_00" x="2" y="2" width="64" height="80"/>…</TextureAtlas>
// with optional frameX, frameY, frameWidth and frameHeight (the untrimmed box; used when its
// width and height are positive) and rotated="true". Values are pixels of the texture's
// bitmap; an attribute that is missing or not a finite number counts as 0.
class TextureAtlas {
public:
    // A description that is not XML, or has no TextureAtlas root, gives an empty atlas and
    // one log line.
    TextureAtlas(std::shared_ptr<Texture> texture, std::string_view description);
    // From an already parsed document (or its root element).
    TextureAtlas(std::shared_ptr<Texture> texture, const pugi::xml_node& description);

    const std::shared_ptr<Texture>& texture() const { return texture_; }

    // A new region texture of that name, or null.
    std::shared_ptr<Texture> getTexture(std::string_view name) const;
    // Every region whose name begins with `prefix`, in the order of their names.
    std::vector<std::shared_ptr<Texture>> getTextures(std::string_view prefix = {}) const;
    std::vector<std::string> getNames(std::string_view prefix = {}) const;

private:
    struct Region {
        rt::Rectangle rect;
        std::optional<rt::Rectangle> frame;
        bool rotated = false;
    };
    void read(const pugi::xml_node& description);
    std::shared_ptr<Texture> cut(const Region& region) const;
    // The regions whose names begin with `prefix`, as a first and a last iterator of the sorted map.
    auto withPrefix(std::string_view prefix) const;

    std::shared_ptr<Texture> texture_;
    std::map<std::string, Region, std::less<>> regions_;
};

} // namespace gpu
