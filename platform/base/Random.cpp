#include "platform/base/Random.h"

namespace cp {

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min + 1) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(gen_);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // uniform_real_distribution is half-open; include max as engines traditionally do.
    double u = std::uniform_int_distribution<uint32_t>(0, 0xFFFFFF)(gen_) / double(0xFFFFFF);
    return float(min + (max - min) * u);
}

}  // namespace cp
