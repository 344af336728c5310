#pragma once

#include "runtime/Matrix.hpp"

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace gpu {

// Draws an opaque ARGB8888 bitmap enlarged or reduced, smoothed between its four nearest
// texels, through an upright transform into a bitmap of the area it covers. It does what the
// software renderer's linear scaling does at about a third of the cost: each source row is
// smoothed along x once however many target rows it serves, and the rows are mixed along y in
// whole rows of bytes, which the compiler turns into vector instructions. Its tables are kept,
// so pictures of the same size allocate nothing.
class SmoothScaling {
public:
    // Fills `target` (ARGB8888) with `source` drawn through `toTarget`, from the source's
    // pixels to the target's, where target pixel (0, 0) is (`left`, `top`). The transform is
    // upright with positive scales. Beyond its edges the source's edge texels go on.
    void draw(const SDL_Surface& source, const rt::Matrix& toTarget, int left, int top, SDL_Surface& target);

private:
    // Where one target column (or row) samples the source: the texel before the sample, the
    // one after it (the same at the edges) and the weight of the one after, of 256.
    struct Tap {
        int first;
        int next;
        std::uint16_t weight;
    };
    static void taps(std::vector<Tap>& out, int count, double scale, double offset, int sourceSize);
    // Source row `row` smoothed along x into `out`, bytes as the target's pixels hold them.
    void smoothRow(const SDL_Surface& source, int row, std::uint8_t* out);
    // The row of bytes smoothed along x from source row `row`, from the two kept.
    const std::uint8_t* rowAlongX(const SDL_Surface& source, int row);

    std::vector<Tap> columns_, rows_;
    // Per target byte: the weight of the texel after, of 256, and its complement.
    std::vector<std::uint16_t> after_, before_;
    std::vector<std::uint32_t> firstTexels_, nextTexels_;
    std::vector<std::uint8_t> kept_[2];
    int keptRow_[2] = {-1, -1};
    int nextKept_ = 0;
};

} // namespace gpu
