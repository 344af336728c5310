#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace gpu {

// The fonts that text fields can use, registered by name from their file's bytes and opened
// on first use. A name that is not registered, or whose bytes are no font, is reported once
// in the log until it is registered again.
class FontRegistry {
public:
    static FontRegistry& instance();
    ~FontRegistry();
    FontRegistry(const FontRegistry&) = delete;
    FontRegistry& operator=(const FontRegistry&) = delete;

    // The bytes are copied; registering a name again replaces its font.
    void add(std::string name, std::span<const std::byte> bytes);
    // The named font set to `pixelSize` pixels per em, or null.
    TTF_Font* font(std::string_view name, int pixelSize);

private:
    FontRegistry() = default;
    struct Entry {
        std::vector<std::byte> bytes;
        TTF_Font* font = nullptr;
        bool reported = false;
    };
    TTF_Font* open(std::string_view name, Entry& entry);

    std::map<std::string, Entry, std::less<>> entries_;
    // Names asked for but never registered, each reported once.
    std::vector<std::string> missingReported_;
};

} // namespace gpu
