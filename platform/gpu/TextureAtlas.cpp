/*
 * Turns an XML description into a sorted map of named regions and cuts textures from it on
 * request. Both constructors lead to read(), which converts bitmap pixels to the texture's points;
 * the texture lookups find their regions in the map and pass them to cut(), which makes a new
 * Texture over the shared bitmap each time.
 */
#include "gpu/TextureAtlas.hpp"

#include "gpu/Texture.hpp"
#include "runtime/Trace.hpp"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <utility>

namespace gpu {

namespace {

// The whole value as a finite number, else 0 ("12px", "nan" and "inf" are not numbers of pixels).
double number(const pugi::xml_node& node, const char* attribute) {
    const std::string_view text = node.attribute(attribute).as_string();
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end check turns down
    // "12px"; it does parse "nan" and "inf", which isfinite drops. A missing attribute reads as
    // empty text and fails with an error.
    return error == std::errc{} && end == text.data() + text.size() && std::isfinite(value) ? value : 0;
}

} // namespace

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture, std::string_view description)
    : texture_(std::move(texture)) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(description.data(), description.size());
    if (!parsed) {
        rt::trace("the texture atlas description is not XML: ", parsed.description(), " at offset ", parsed.offset);
        return;
    }
    // read() copies what it keeps, so the document may go when the constructor returns.
    read(document);
}

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture, const pugi::xml_node& description)
    : texture_(std::move(texture)) {
    read(description);
}

void TextureAtlas::read(const pugi::xml_node& description) {
    // Takes the element itself or the node above it, such as a whole document.
    const pugi::xml_node root =
        std::string_view(description.name()) == "TextureAtlas" ? description : description.child("TextureAtlas");
    if (!root) {
        rt::trace("the texture atlas description has no TextureAtlas element");
        return;
    }
    // Regions are in the bitmap's pixels; textures take them in the texture's points.
    const double scale = texture_ ? texture_->scale() : 1;
    for (const pugi::xml_node sub : root.children("SubTexture")) {
        Region region;
        // At scale 2, x="20" is stored as 10 points, and fromTexture() multiplies it back to pixel
        // 20.
        region.rect = {number(sub, "x") / scale, number(sub, "y") / scale, number(sub, "width") / scale,
                       number(sub, "height") / scale};
        const rt::Rectangle frame{number(sub, "frameX") / scale, number(sub, "frameY") / scale,
                                  number(sub, "frameWidth") / scale, number(sub, "frameHeight") / scale};
        if (!frame.isEmpty()) region.frame = frame;
        region.rotated = std::string_view(sub.attribute("rotated").as_string()) == "true";
        // A repeated name replaces the earlier region.
        regions_.insert_or_assign(sub.attribute("name").as_string(), region);
    }
}

std::shared_ptr<Texture> TextureAtlas::cut(const Region& region) const {
    // A modifier of 1 keeps the atlas texture's scale, the one the frame was converted with.
    // Without a texture the result is null.
    return Texture::fromTexture(texture_, region.rect, 1, region.frame, region.rotated);
}

// The return type is deduced, so this body must stand above its callers.
auto TextureAtlas::withPrefix(std::string_view prefix) const {
    // Names that begin with the prefix sort together, right from the first not below it.
    // A plain pair of iterators: clang's view of the standard library's ranges is not the same.
    const auto first = regions_.lower_bound(prefix);
    // For "walk" among run_00, walk_00, walk_01 and win, this moves from walk_00 to win, which is
    // left out.
    auto last = first;
    while (last != regions_.end() && last->first.starts_with(prefix)) ++last;
    return std::pair(first, last);
}

std::shared_ptr<Texture> TextureAtlas::getTexture(std::string_view name) const {
    const auto it = regions_.find(name);
    return it == regions_.end() ? nullptr : cut(it->second);
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<std::shared_ptr<Texture>> textures;
    for (auto [it, last] = withPrefix(prefix); it != last; ++it) textures.push_back(cut(it->second));
    return textures;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> names;
    for (auto [it, last] = withPrefix(prefix); it != last; ++it) names.push_back(it->first);
    return names;
}

} // namespace gpu
