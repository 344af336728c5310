// The game-over snapshot's enlargement at the end of its zoom (2.5 times, a picture of the view
// filling the view), by gpu::SmoothScaling beside the software renderer's own linear scaling of
// the same picture to the same place as gpu::Painter hands it over (cut to the texels that
// show), at --scale 1, 2 and 3 (the view 307 by 512 points).
#include "gpu/Painter.hpp"
#include "gpu/SmoothScaling.hpp"
#include "gpu/Texture.hpp"
#include "runtime/Runtime.hpp"
#include "support/Headless.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

constexpr double ZOOM = 2.5;

rt::SurfacePtr view(int scale) {
    rt::SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 307 * scale, 512 * scale, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < picture->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < picture->w; ++x)
            row[x] = 0xFF000000 | static_cast<Uint32>((x * 7 + y * 3) & 0xFF) * 0x010101;
    }
    return picture;
}

// Where the zoom ends: the picture's centre moved up and right of the view's.
rt::Matrix zoomed(const SDL_Surface& picture) {
    const double w = picture.w, h = picture.h;
    return {ZOOM, 0, 0, ZOOM, w / 2 + w * 20 / 307 - ZOOM * w / 2, h / 2 - h * 240 / 512 - ZOOM * h / 2};
}

void Ours(benchmark::State& state) {
    const rt::SurfacePtr picture = view(static_cast<int>(state.range(0)));
    rt::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, picture->w, picture->h, 32, SDL_PIXELFORMAT_ARGB8888));
    gpu::SmoothScaling scaling;
    const rt::Matrix m = zoomed(*picture);
    for (auto _ : state) {
        scaling.draw(*picture, m, 0, 0, *target);
        benchmark::DoNotOptimize(target->pixels);
    }
}

void Renderer(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    // The headless runtime's own software renderer, its picture the view's size.
    testsupport::Headless::Options options;
    options.scale = scale;
    testsupport::Headless app(options);
    const rt::SurfacePtr picture = view(scale);
    const auto texture = gpu::Texture::fromBitmap(
        rt::SurfacePtr(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0)), 1, true);
    const rt::Matrix m = zoomed(*picture);
    SDL_Renderer* renderer = app.runtime().renderer();
    gpu::Painter painter;
    for (auto _ : state) {
        painter.begin(renderer);
        painter.drawTexture(*texture, {m, 1});
        painter.finish();
        SDL_RenderFlush(renderer);
    }
}

BENCHMARK(Ours)->Name("SnapshotEnlargement/ours")->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Renderer)->Name("SnapshotEnlargement/renderer")->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace
