#pragma once
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RayHit.h"
#include "platform/base/Vec2.h"

namespace cp {

class PhysicHelper {
public:
    struct RayParam {
        Vec2 origin;
        Vec2 direction;
        float distance = 0;
    };

    // The hits, in order, of a ray that bounces off whatever it meets; every
    // bounce travels the whole `distance` again. At most `maxHit` hits.
    static std::vector<RayHit> RayCastWithRefection(const PhysicsWorld& world, Vec2 origin, Vec2 direction,
                                                     float distance, int maxHit);

private:
    static RayParam Bounce(const RayParam& incoming, const RayHit& hit, float distance);
};

}  // namespace cp
