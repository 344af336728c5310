/*
 * Decodes pictures through SDL, copies them into cairo's premultiplied format and keeps them by
 * location. The map owns the surfaces; find() only lends them.
 */
#include "runtime/WebPictures.hpp"

#include "runtime/Error.hpp"
#include "runtime/PictureDecoder.hpp"
#include "runtime/Trace.hpp"

#include <SDL.h>
#include <cairo.h>

namespace rt {

void WebPictures::Release::operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }

void WebPictures::add(const std::string& location, std::string_view bytes) {
    SurfacePtr decoded;
    try {
        decoded = PictureDecoder::decode(std::as_bytes(std::span(bytes.data(), bytes.size())), location);
    } catch (const IOError& e) {
        debug("the page's picture is left out: ", e.what());
        return;
    }
    // One fixed layout lets the loop below read each pixel as a 32-bit number with alpha on top.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return;
    std::unique_ptr<cairo_surface_t, Release> picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, argb->w, argb->h));
    if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS) return;
    cairo_surface_flush(picture.get());
    auto* to = cairo_image_surface_get_data(picture.get());
    const int stride = cairo_image_surface_get_stride(picture.get());
    // cairo keeps its colours multiplied by their opacity.
    for (int row = 0; row < argb->h; ++row) {
        // Rows are found by each surface's own pitch or stride, as either may be wider than its
        // pixels.
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + row * argb->pitch);
        auto* out = reinterpret_cast<Uint32*>(to + row * stride);
        for (int col = 0; col < argb->w; ++col) {
            const Uint32 p = from[col], a = p >> 24;
            // Adding 127 rounds to the nearest value: a channel of 200 at alpha 128 gives (25600 +
            // 127) / 255 = 100.
            const auto scaled = [p, a](int shift) { return ((p >> shift & 255) * a + 127) / 255 << shift; };
            out[col] = a << 24 | scaled(16) | scaled(8) | scaled(0);
        }
    }
    cairo_surface_mark_dirty(picture.get());
    // A second picture for a location replaces the first, whereas a failure above leaves the
    // earlier one in place.
    pictures_[location] = std::move(picture);
}

cairo_surface_t* WebPictures::find(const std::string& location) const {
    const auto found = pictures_.find(location);
    return found == pictures_.end() ? nullptr : found->second.get();
}

} // namespace rt
