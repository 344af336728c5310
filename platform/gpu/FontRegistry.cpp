/*
 * Holds font bytes by name and hands out one font handle per name. The first request for a name
 * opens its bytes; later ones reuse the handle and only set its size. A failed load is remembered
 * in the entry and not tried again until add replaces that entry.
 */
#include "gpu/FontRegistry.hpp"

#include "runtime/Trace.hpp"

#include <SDL_ttf.h>

#include <algorithm>

namespace gpu {

FontRegistry& FontRegistry::instance() {
    static FontRegistry registry;
    return registry;
}

FontRegistry::~FontRegistry() {
    for (auto& [name, entry] : entries_) {
        if (entry.font) TTF_CloseFont(entry.font);
    }
    if (TTF_WasInit()) TTF_Quit();
}

void FontRegistry::add(std::string name, std::span<const std::byte> bytes) {
    // Must come before name is moved from in the next line.
    std::erase(missingReported_, name);
    Entry& entry = entries_[std::move(name)];
    // The open font still reads from the entry's bytes, so it is closed before they are replaced.
    if (entry.font) TTF_CloseFont(entry.font);
    entry = Entry{std::vector<std::byte>(bytes.begin(), bytes.end())};
}

TTF_Font* FontRegistry::font(std::string_view name, int pixelSize) {
    const auto it = entries_.find(name);
    if (it == entries_.end()) {
        if (std::find(missingReported_.begin(), missingReported_.end(), name) == missingReported_.end()) {
            rt::trace("no font is registered as ", name, "; its text fields draw nothing");
            missingReported_.emplace_back(name);
        }
        return nullptr;
    }
    TTF_Font* font = it->second.font ? it->second.font : open(name, it->second);
    // Every size of a name shares this handle: asking for 24 after 12 also resizes what the
    // earlier caller holds.
    if (font && TTF_SetFontSize(font, pixelSize) != 0) {
        rt::trace("cannot size the font ", name, " to ", pixelSize, " pixels: ", TTF_GetError());
        return nullptr;
    }
    return font;
}

TTF_Font* FontRegistry::open(std::string_view name, Entry& entry) {
    if (entry.reported) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        rt::trace("cannot start the font renderer: ", TTF_GetError());
        entry.reported = true;
        return nullptr;
    }
    // The size is set before each use; the bytes stay with the entry while the font is open.
    SDL_RWops* source = SDL_RWFromConstMem(entry.bytes.data(), static_cast<int>(entry.bytes.size()));
    // The 1 hands source over, so SDL_ttf closes it even when opening fails.
    entry.font = source ? TTF_OpenFontRW(source, 1, 12) : nullptr;
    if (!entry.font) {
        rt::trace("cannot load the font ", name, ": ", TTF_GetError(), "; its text fields draw nothing");
        entry.reported = true;
    }
    return entry.font;
}

} // namespace gpu
