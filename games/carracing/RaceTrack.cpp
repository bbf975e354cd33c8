/*
 * Turns the start grid by a random number of places, so its slots keep their cyclic order.
 */
#include "games/carracing/RaceTrack.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace cp {

void RaceTrack::Awake() {
    if (startPoints.empty()) return;
    int turns = engine().random().Range(0, 5);
    for (int i = 0; i < turns; ++i) std::rotate(startPoints.begin(), startPoints.begin() + 1, startPoints.end());
}

}  // namespace cp
