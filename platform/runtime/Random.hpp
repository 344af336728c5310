#pragma once

#include <cstdint>

namespace rt {

// The program's one source of random numbers: the same seed gives the same sequence on
// every machine (xoshiro256** seeded through splitmix64).
class Random {
public:
    explicit Random(std::uint64_t seed) { reseed(seed); }
    void reseed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }
    // Uniform in [0, 1).
    double next();

private:
    std::uint64_t nextBits();
    std::uint64_t seed_ = 0;
    std::uint64_t s_[4] = {};
};

} // namespace rt
