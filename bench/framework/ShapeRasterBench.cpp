// The native display list's vector drawing: an alert's panel (a rounded card with a gradient
// and an outline, a title bar, two gradient buttons, a round icon, a separator) rasterised by
// rt::Graphics, as a Shape is each time its drawing changes, against cairo drawing the same
// figures into a surface of the same size with nothing around it. rt::Graphics also turns the
// premultiplied pixels into the straight ones SDL blends; cairo's own picture stays
// premultiplied. The two alternate in every iteration. ./shape_bench, argument: the scale
// (pixels per point).
#include "SideBySide.hpp"
#include "runtime/Graphics.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

using bench::seconds;

constexpr double WIDTH = 300;
constexpr double HEIGHT = 180;
constexpr double DOWN = std::numbers::pi / 2;

rt::Graphics alertPanel() {
    rt::Graphics g;
    g.lineStyle(1, 0x666666);
    g.beginGradientFill({{0xFFFFFF, 1, 0}, {0xDDDDDD, 1, 1}}, rt::GradientBox{WIDTH - 1, HEIGHT - 1, DOWN, 0.5, 0.5});
    g.drawRoundRect(0.5, 0.5, WIDTH - 1, HEIGHT - 1, 20);
    g.lineStyle();
    g.beginFill(0x3366CC);
    g.drawRoundRect(10, 10, 280, 30, 10);
    g.lineStyle(2, 0x224488);
    g.beginGradientFill({{0x88AAEE, 1, 0}, {0x4466CC, 1, 0.5}, {0x3355AA, 1, 1}}, rt::GradientBox{120, 34, DOWN, 20, 130});
    g.drawRoundRect(20, 130, 120, 34, 12);
    g.beginGradientFill({{0x88AAEE, 1, 0}, {0x4466CC, 1, 0.5}, {0x3355AA, 1, 1}}, rt::GradientBox{120, 34, DOWN, 160, 130});
    g.drawRoundRect(160, 130, 120, 34, 12);
    g.lineStyle();
    g.beginRadialGradientFill({{0xFFDD55, 1, 0}, {0xDD8800, 1, 1}}, rt::GradientBox{36, 36, 0, 22, 62});
    g.drawCircle(40, 80, 18);
    g.endFill();
    g.lineStyle(1, 0xAAAAAA);
    g.drawLine(10, 115.5, 290, 115.5);
    return g;
}

void source(cairo_t* cr, std::uint32_t c) {
    cairo_set_source_rgb(cr, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0);
}

void stops(cairo_pattern_t* pattern, const std::vector<std::pair<double, std::uint32_t>>& colours) {
    for (const auto& [at, c] : colours)
        cairo_pattern_add_color_stop_rgb(pattern, at, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0,
                                         (c & 255) / 255.0);
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -DOWN, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, DOWN);
    cairo_arc(cr, x + r, y + h - r, r, DOWN, 2 * DOWN);
    cairo_arc(cr, x + r, y + r, r, 2 * DOWN, 3 * DOWN);
    cairo_close_path(cr);
}

void verticalGradient(cairo_t* cr, double y, double h, const std::vector<std::pair<double, std::uint32_t>>& colours) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y, 0, y + h);
    stops(pattern, colours);
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
}

// The same figures straight with cairo, into a surface of the picture's size.
cairo_surface_t* drawnWithCairo(double scale) {
    const int w = static_cast<int>(std::ceil(WIDTH * scale)), h = static_cast<int>(std::ceil(HEIGHT * scale));
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(image);
    cairo_scale(cr, scale, scale);
    roundRect(cr, 0.5, 0.5, WIDTH - 1, HEIGHT - 1, 10);
    verticalGradient(cr, 0.5, HEIGHT - 1, {{0, 0xFFFFFF}, {1, 0xDDDDDD}});
    cairo_fill_preserve(cr);
    source(cr, 0x666666);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    roundRect(cr, 10, 10, 280, 30, 5);
    source(cr, 0x3366CC);
    cairo_fill(cr);
    for (const double x : {20.0, 160.0}) {
        roundRect(cr, x, 130, 120, 34, 6);
        verticalGradient(cr, 130, 34, {{0, 0x88AAEE}, {0.5, 0x4466CC}, {1, 0x3355AA}});
        cairo_fill_preserve(cr);
        source(cr, 0x224488);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_arc(cr, 40, 80, 18, 0, 4 * DOWN);
    cairo_pattern_t* radial = cairo_pattern_create_radial(40, 80, 0, 40, 80, 18);
    stops(radial, {{0, 0xFFDD55}, {1, 0xDD8800}});
    cairo_set_source(cr, radial);
    cairo_pattern_destroy(radial);
    cairo_fill(cr);
    cairo_move_to(cr, 10, 115.5);
    cairo_line_to(cr, 290, 115.5);
    source(cr, 0xAAAAAA);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    return image;
}

// Both pictures must cover the same pixels to the same degree, or the two would not be doing
// the same work.
void checkSameCoverage(const rt::Graphics::Raster& ours, cairo_surface_t* theirs) {
    const SDL_Surface* picture = ours.picture.get();
    if (!picture || picture->w != cairo_image_surface_get_width(theirs) ||
        picture->h != cairo_image_surface_get_height(theirs))
        throw std::runtime_error("the two pictures differ in size");
    const unsigned char* data = cairo_image_surface_get_data(theirs);
    const int stride = cairo_image_surface_get_stride(theirs);
    for (int y = 0; y < picture->h; ++y) {
        const auto* a = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(picture->pixels) +
                                                               y * picture->pitch);
        const auto* b = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < picture->w; ++x) {
            const int difference = static_cast<int>(a[x] >> 24) - static_cast<int>(b[x] >> 24);
            if (difference > 2 || difference < -2)
                throw std::runtime_error("the two pictures cover pixel " + std::to_string(x) + "," +
                                         std::to_string(y) + " differently");
        }
    }
}

void ShapeRaster(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0));
    const rt::Graphics panel = alertPanel();
    {
        const rt::Graphics::Raster first = panel.rasterize(scale, scale);
        cairo_surface_t* peer = drawnWithCairo(scale);
        checkSameCoverage(first, peer);
        cairo_surface_destroy(peer);
    }
    bench::SideBySide timed;
    for (auto _ : state) {
        const auto start = Clock::now();
        rt::Graphics::Raster raster = panel.rasterize(scale, scale);
        benchmark::DoNotOptimize(raster.picture.get());
        raster = {};
        const double elapsed = seconds(Clock::now() - start);
        const auto peerStart = Clock::now();
        cairo_surface_t* peer = drawnWithCairo(scale);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(peer));
        cairo_surface_destroy(peer);
        const double peerElapsed = seconds(Clock::now() - peerStart);
        timed.add(state, elapsed, peerElapsed);
    }
    timed.report(state, "cairo_ms");
}

BENCHMARK(ShapeRaster)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2000);

} // namespace
