#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

typedef struct _cairo_surface cairo_surface_t;

namespace rt {

// The pictures of a web page, by absolute location, decoded (PNG, JPEG) for cairo.
class WebPictures {
public:
    // Decodes `bytes`; a picture that cannot be decoded is left out (one log line).
    void add(const std::string& location, std::string_view bytes);
    // The picture at `location`, or null.
    cairo_surface_t* find(const std::string& location) const;
    void clear() { pictures_.clear(); }

private:
    struct Release {
        void operator()(cairo_surface_t* surface) const;
    };
    std::map<std::string, std::unique_ptr<cairo_surface_t, Release>> pictures_;
};

} // namespace rt
