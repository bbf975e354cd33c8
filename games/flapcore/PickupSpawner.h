#pragma once
#include "platform/base/Random.h"
#include "platform/base/Vec2.h"

namespace cp {

// When the next pickup is due and where it goes: `createTime` seconds after
// the last one (redrawn from minTime..maxTime each time) at a random spot of
// the area between `areaMin` and `areaMax`.
struct PickupSpawner {
    float createTime = 1;
    float createTimer = 0;
    float minTime = 0.8f, maxTime = 1.2f;
    Vec2 areaMin{-8, -3}, areaMax{8, 3};

    // Counts the frame; true when one is due (the wait starts over).
    bool Due(float dt, Random& random) {
        createTimer += dt;
        if (createTimer < createTime) return false;
        createTimer = 0;
        createTime = random.Range(minTime, maxTime);
        return true;
    }
    Vec2 Spot(Random& random) const {
        float x = random.Range(areaMin.x, areaMax.x);
        return {x, random.Range(areaMin.y, areaMax.y)};
    }
};

}  // namespace cp
