#pragma once
#include <cstdint>
#include <vector>

#include "games/pool/WhtieBallController.h"
#include "platform/draw/LineRenderer.h"

namespace cp {

// The aiming guide while a shot is pulled: a line from the white ball along
// the shot to the first thing it meets, and a short stroke on from there the
// way it would bounce; a ring marks a ball it would hit. A pocket ends it.
class ReflectRayBallDirection : public Component {
public:
    static constexpr float Infinity = 999;
    static constexpr float kStartGap = 0.4f, kBounceStroke = 0.6f;

    Handle<Rigidbody> ballRb;
    // Where the shot's pointer is read.
    Handle<WhtieBallController> controller;
    uint32_t layerMask = 0;
    int defaultRayDistance = 100;
    Handle<Object> circle;
    std::vector<Vec2> linePoints;
    Handle<LineRenderer> lineRender;
    Vec2 startPoint;
    Vec2 direction;
    int currentReflections = 0;
    int maxReflections = 1;

    void Update() override;

private:
    void ShowCircle(bool on, Vec2 at = {});
};

}  // namespace cp
