/*
 * Redraws the aiming guide on each update from the white ball's position and the shot's pointer.
 * One ray decides the line: a pocket ends it, a ball or cushion adds a bounce stroke, and a miss
 * runs it far off the table. The pointer comes from the controller, so guide and shot follow the
 * same source.
 */
#include "games/pool/ReflectRayBallDirection.h"

#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace cp {

void ReflectRayBallDirection::Update() {
    Rigidbody* ball = ballRb.Get();
    WhtieBallController* shot = controller.Get();
    if (!ball || !shot) return;
    Vec2 centre = ball->object().Position();
    Vec2 d = (centre - shot->CurrentPointer().world).Normalized();
    // The gap of 0.4 exceeds the ball's radius of 0.24, so the ray cannot hit the white ball
    // itself.
    startPoint = centre + d * kStartGap;
    direction = d;
    linePoints = {startPoint};
    currentReflections = 0;
    RayHit hit = scene().physics().RayCast(startPoint, d, float(defaultRayDistance), layerMask, true);
    if (hit) {
        linePoints.push_back(hit.point);
        if (hit.object->tag != "PoolHole") {
            ++currentReflections;
            Vec2 i = (hit.point - startPoint).Normalized();
            // Mirrors the direction about the surface: (0.6, 0.8) against a normal of (0, -1)
            // becomes (0.6, -0.8).
            Vec2 bounce = (i - hit.normal * (2 * Vec2::Dot(i, hit.normal))).Normalized();
            linePoints.push_back(hit.point + bounce * kBounceStroke);
            ShowCircle(hit.object->tag == "PoolBall", hit.point);
        } else {
            // Straight into a pocket: no ball to mark, and a mark left from an
            // earlier aim would turn with the arrow to a spot where nothing is.
            ShowCircle(false);
        }
    } else {
        linePoints.push_back(startPoint + d * Infinity);
        ShowCircle(false);
    }
    if (LineRenderer* line = lineRender.Get()) line->points = linePoints;
}

void ReflectRayBallDirection::ShowCircle(bool on, Vec2 at) {
    Object* marker = circle.Get();
    if (!marker) return;
    marker->SetActive(on);
    if (on) marker->SetPosition(at);
}

}  // namespace cp
