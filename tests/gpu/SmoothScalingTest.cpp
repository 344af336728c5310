#include "gpu/SmoothScaling.hpp"
#include "runtime/Runtime.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

rt::SurfacePtr bitmap(int width, int height) {
    return rt::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

Uint32& pixel(SDL_Surface& s, int x, int y) { return static_cast<Uint32*>(s.pixels)[y * s.pitch / 4 + x]; }

// Gradients crossed by a pattern that changes at every texel, so that any sample taken from the
// wrong texel or with the wrong weight shows.
rt::SurfacePtr pattern(int width, int height) {
    rt::SurfacePtr picture = bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixel(*picture, x, y) = 0xFF000000 | static_cast<Uint32>(x * 255 / (width - 1)) << 16 |
                                    static_cast<Uint32>(y * 255 / (height - 1)) << 8 |
                                    static_cast<Uint32>((x * 37 + y * 91) % 256);
        }
    }
    return picture;
}

int channel(Uint32 p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// Smoothing between the four nearest texels in exact arithmetic, the edge texels going on.
double expected(const SDL_Surface& source, double u, double v, int shift) {
    auto at = [&](int x, int y) {
        x = std::clamp(x, 0, source.w - 1), y = std::clamp(y, 0, source.h - 1);
        return channel(static_cast<const Uint32*>(source.pixels)[y * source.pitch / 4 + x], shift);
    };
    const double x = std::floor(u), y = std::floor(v), fx = u - x, fy = v - y;
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    return (at(ix, iy) * (1 - fx) + at(ix + 1, iy) * fx) * (1 - fy) +
           (at(ix, iy + 1) * (1 - fx) + at(ix + 1, iy + 1) * fx) * fy;
}

struct Case {
    std::string name;
    rt::Matrix toTarget;
    int left, top, width, height;
};

TEST(SmoothScaling, EveryPixelIsTheSourceSmoothedAtItsCentre) {
    const rt::SurfacePtr source = pattern(40, 30);
    const Case cases[] = {
        {"zoomed 2.5 from a fractional place", {2.5, 0, 0, 2.5, -13.3, -21.7}, 0, 0, 60, 50},
        {"zoomed 1.07, part of the target", {1.07, 0, 0, 1.07, 3.25, -2.5}, 10, 5, 30, 25},
        {"wider than tall", {3, 0, 0, 1.5, 0, 0}, 0, 0, 120, 45},
        {"reduced", {0.6, 0, 0, 0.75, 0.4, 0}, 0, 0, 24, 22},
        {"past every edge", {1.9, 0, 0, 1.9, 7, 9}, 0, 0, 100, 80},
    };
    gpu::SmoothScaling scaling;
    for (const Case& c : cases) {
        rt::SurfacePtr target = bitmap(c.width, c.height);
        scaling.draw(*source, c.toTarget, c.left, c.top, *target);
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                const double u = (c.left + x + 0.5 - c.toTarget.tx) / c.toTarget.a - 0.5;
                const double v = (c.top + y + 0.5 - c.toTarget.ty) / c.toTarget.d - 0.5;
                const Uint32 got = pixel(*target, x, y);
                ASSERT_EQ(got >> 24, 0xFFu) << c.name;
                for (int shift : {0, 8, 16}) {
                    ASSERT_NEAR(channel(got, shift), expected(*source, u, v, shift), 1.5)
                        << c.name << " at " << x << "," << y << " channel " << shift;
                }
            }
        }
    }
}

TEST(SmoothScaling, OneTexelForOnePixelIsAnExactCopyAndAPlainColourStaysPlain) {
    const rt::SurfacePtr source = pattern(40, 30);
    gpu::SmoothScaling scaling;
    rt::SurfacePtr copy = bitmap(30, 20);
    scaling.draw(*source, rt::Matrix::translation(-5, -7), 0, 0, *copy);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) ASSERT_EQ(pixel(*copy, x, y), pixel(*source, x + 5, y + 7)) << x << "," << y;
    }
    rt::SurfacePtr plain = bitmap(16, 16);
    SDL_FillRect(plain.get(), nullptr, 0xFF7F3A05);
    rt::SurfacePtr zoomed = bitmap(70, 45);
    scaling.draw(*plain, {4.37, 0, 0, 2.91, -3.3, -1.2}, 0, 0, *zoomed);
    for (int y = 0; y < 45; ++y) {
        for (int x = 0; x < 70; ++x) ASSERT_EQ(pixel(*zoomed, x, y), 0xFF7F3A05u) << x << "," << y;
    }
}

// What it replaces: the software renderer's own linear scaling of the same picture to the same
// place gives the same picture, within a level or two of rounding.
TEST(SmoothScaling, MatchesTheSoftwareRenderersSmoothedScaling) {
    const rt::SurfacePtr source = pattern(40, 30);
    rt::SurfacePtr rendered = bitmap(100, 75);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(rendered.get());
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, source.get());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const SDL_Rect whole{0, 0, 100, 75};
    SDL_RenderCopy(renderer, texture, nullptr, &whole);
    SDL_RenderFlush(renderer);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);

    rt::SurfacePtr ours = bitmap(100, 75);
    gpu::SmoothScaling().draw(*source, rt::Matrix::scaling(2.5, 2.5), 0, 0, *ours);
    int worst = 0;
    for (int y = 0; y < 75; ++y) {
        for (int x = 0; x < 100; ++x) {
            for (int shift : {0, 8, 16}) {
                worst = std::max(worst,
                                 std::abs(channel(pixel(*ours, x, y), shift) - channel(pixel(*rendered, x, y), shift)));
            }
        }
    }
    EXPECT_LE(worst, 2);
}

} // namespace
