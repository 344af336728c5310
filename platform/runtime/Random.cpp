/*
 * Expands one 64-bit seed into four state words, then steps that state once per draw, so reseeding
 * with the same value restarts the same sequence.
 */
#include "runtime/Random.hpp"

namespace rt {

namespace {
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
} // namespace

void Random::reseed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t z = seed;
    for (auto& word : s_) {
        z += 0x9E3779B97F4A7C15ull;
        std::uint64_t v = z;
        v = (v ^ (v >> 30)) * 0xBF58476D1CE4E5B9ull;
        v = (v ^ (v >> 27)) * 0x94D049BB133111EBull;
        word = v ^ (v >> 31);
    }
}

std::uint64_t Random::nextBits() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

// Keeps the top 53 bits, which a double holds exactly; the largest result is 1 - 2^-53.
double Random::next() { return static_cast<double>(nextBits() >> 11) * 0x1.0p-53; }

} // namespace rt
