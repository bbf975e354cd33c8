#pragma once
#include <cstdint>
#include <random>

namespace cp {

// The one seedable source of randomness for a run.
class Random {
public:
    explicit Random(uint64_t seed = 1) : gen_(seed) {}
    void Seed(uint64_t seed) { gen_.seed(seed); }

    // Uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // Uniform float in [min, max].
    float Range(float min, float max);
    // Uniform float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }
    bool Chance(float p) { return Value() < p; }

private:
    std::mt19937_64 gen_;
};

}  // namespace cp
