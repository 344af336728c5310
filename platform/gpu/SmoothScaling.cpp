#include "gpu/SmoothScaling.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gpu {

namespace {

constexpr int ONE = 256;

// Where the processor has wider vector instructions, a copy of the loops is made to use them.
#if defined(__x86_64__)
#define WITH_WIDER_VECTORS [[gnu::target_clones("avx2", "default")]]
#else
#define WITH_WIDER_VECTORS
#endif

// (a (256 - w) + b w + 128) / 256 for each byte: at most 255 · 256 + 128, within 16 bits.
WITH_WIDER_VECTORS void mix(const std::uint8_t* a, const std::uint8_t* b, const std::uint16_t* before,
                            const std::uint16_t* after, std::uint8_t* out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = static_cast<std::uint8_t>((a[i] * before[i] + b[i] * after[i] + ONE / 2) >> 8);
    }
}

WITH_WIDER_VECTORS void mix(const std::uint8_t* a, const std::uint8_t* b, std::uint16_t after, std::uint8_t* out,
                            std::size_t count) {
    const auto before = static_cast<std::uint16_t>(ONE - after);
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = static_cast<std::uint8_t>((a[i] * before + b[i] * after + ONE / 2) >> 8);
    }
}

} // namespace

void SmoothScaling::taps(std::vector<Tap>& out, int count, double scale, double offset, int sourceSize) {
    out.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The target pixel's centre, in the source's texels, measured from the first texel's centre.
        const double at = (i + 0.5 - offset) / scale - 0.5;
        const double first = std::floor(at);
        auto weight = static_cast<int>((at - first) * ONE + 0.5);
        int texel = static_cast<int>(first);
        if (weight == ONE) ++texel, weight = 0;
        if (texel < 0) texel = 0, weight = 0;
        if (texel >= sourceSize - 1) texel = sourceSize - 1, weight = 0;
        out[static_cast<std::size_t>(i)] = {texel, weight ? texel + 1 : texel, static_cast<std::uint16_t>(weight)};
    }
}

void SmoothScaling::draw(const SDL_Surface& source, const rt::Matrix& toTarget, int left, int top,
                         SDL_Surface& target) {
    const int width = target.w, height = target.h;
    taps(columns_, width, toTarget.a, toTarget.tx - left, source.w);
    taps(rows_, height, toTarget.d, toTarget.ty - top, source.h);
    const auto bytes = static_cast<std::size_t>(width) * 4;
    after_.resize(bytes);
    before_.resize(bytes);
    firstTexels_.resize(static_cast<std::size_t>(width));
    nextTexels_.resize(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        const Tap& tap = columns_[static_cast<std::size_t>(x)];
        for (int k = 0; k < 4; ++k) {
            after_[static_cast<std::size_t>(x) * 4 + k] = tap.weight;
            before_[static_cast<std::size_t>(x) * 4 + k] = static_cast<std::uint16_t>(ONE - tap.weight);
        }
    }
    for (auto& row : kept_) row.resize(bytes);
    keptRow_[0] = keptRow_[1] = -1;
    for (int y = 0; y < height; ++y) {
        const Tap& tap = rows_[static_cast<std::size_t>(y)];
        auto* out = static_cast<std::uint8_t*>(target.pixels) + static_cast<std::ptrdiff_t>(y) * target.pitch;
        const std::uint8_t* upper = rowAlongX(source, tap.first);
        if (tap.weight == 0) {
            std::memcpy(out, upper, bytes);
            continue;
        }
        const std::uint8_t* lower = rowAlongX(source, tap.next);
        // Fetching the row below may have taken the slot of the row above: asked for again, it
        // comes back into the other one.
        upper = rowAlongX(source, tap.first);
        mix(upper, lower, tap.weight, out, bytes);
    }
}

const std::uint8_t* SmoothScaling::rowAlongX(const SDL_Surface& source, int row) {
    for (int i = 0; i < 2; ++i) {
        if (keptRow_[i] == row) return kept_[i].data();
    }
    // Rows are asked for downwards: the one kept longer is the one not needed again.
    const int slot = nextKept_;
    nextKept_ = 1 - nextKept_;
    keptRow_[slot] = row;
    smoothRow(source, row, kept_[slot].data());
    return kept_[slot].data();
}

void SmoothScaling::smoothRow(const SDL_Surface& source, int row, std::uint8_t* out) {
    const auto* texels = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(source.pixels) +
                                                                static_cast<std::ptrdiff_t>(row) * source.pitch);
    const std::size_t width = columns_.size();
    for (std::size_t x = 0; x < width; ++x) {
        const Tap& tap = columns_[x];
        firstTexels_[x] = texels[tap.first];
        nextTexels_[x] = texels[tap.next];
    }
    mix(reinterpret_cast<const std::uint8_t*>(firstTexels_.data()),
        reinterpret_cast<const std::uint8_t*>(nextTexels_.data()), before_.data(), after_.data(), out, width * 4);
}

} // namespace gpu
