#pragma once
#include <algorithm>
#include <array>

#include "platform/base/Random.h"

namespace cp {

// Seats keep their order round the four start places but begin at a random
// one: the places turn left (the entry at i takes the one at i + 1, the first
// goes to the end) 0 to 4 times, and the turned order stays for later rounds.
namespace StartPoints {

template <class T>
void Rotate(std::array<T, 4>& points, Random& random) {
    int turns = random.Range(0, 5);
    for (int i = 0; i < turns; ++i) std::rotate(points.begin(), points.begin() + 1, points.end());
}

}  // namespace StartPoints

}  // namespace cp
