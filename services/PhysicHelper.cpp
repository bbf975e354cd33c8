/*
 * Follows a ray from surface to surface: each hit goes through Bounce to become the next cast. It
 * ends at the first miss or at maxHit, so a maxHit of 0 gives an empty list.
 */
#include "services/PhysicHelper.h"

namespace cp {

namespace {

constexpr float kTiny = 1e-5f;
// Starts the bounce just off the surface so it does not hit it again.
constexpr float kSurfaceGap = 1e-4f;

// A vector of length kTiny or less has no dependable direction and becomes zero.
Vec2 UnitOrZero(Vec2 v) { return v.Length() > kTiny ? v.Normalized() : Vec2{}; }

}  // namespace

std::vector<RayHit> PhysicHelper::RayCastWithRefection(const PhysicsWorld& world, Vec2 origin, Vec2 direction,
                                                        float distance, int maxHit) {
    std::vector<RayHit> hits;
    RayParam ray{origin, direction, distance};
    for (int k = 0; k < maxHit; ++k) {
        RayHit hit = world.RayCast(ray.origin, ray.direction, ray.distance);
        if (!hit) break;
        hits.push_back(hit);
        ray = Bounce(ray, hit, distance);
    }
    return hits;
}

PhysicHelper::RayParam PhysicHelper::Bounce(const RayParam& incoming, const RayHit& hit, float distance) {
    // Takes the direction from the path travelled, not from incoming.direction. From (0, 1) to a
    // hit at (1, 0) with normal (0, 1), d is (0.71, -0.71) and r is (0.71, 0.71).
    Vec2 d = UnitOrZero(hit.point - incoming.origin);
    Vec2 r = Vec2::Reflect(d, hit.normal);
    return {hit.point + r * kSurfaceGap, UnitOrZero(r), distance};
}

}  // namespace cp
