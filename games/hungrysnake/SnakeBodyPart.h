#pragma once
#include <deque>
#include <functional>

#include "match/Player.h"
#include "platform/base/Handle.h"
#include "platform/base/Color.h"
#include "platform/base/Vec2.h"
#include "platform/draw/Picture.h"
#include "platform/core/Component.h"

namespace cp {

class Rigidbody;
class ShapeRenderer;

// One part of a snake, the head included. It remembers the poses it has had,
// one per physics step, so that the part behind can walk the same path.
class SnakeBodyPart : public Component {
public:
    struct Marker {
        Vec2 position;
        float rotation = 0;
    };

    static constexpr float kGrowTime = 1;
    static constexpr float kShrinkTime = 0.5f;
    static constexpr float kRemoveAfter = 0.9f;

    PLAYER player = PLAYER::BLUE;
    Handle<ShapeRenderer> spr;
    // The part's picture in its seat's colour (the template's art).
    std::function<Picture(PLAYER, Color)> paint;
    std::deque<Marker> markerList;

    void SetUp(PLAYER playerID);
    void Stop();
    void Die();
    // Down to the pose it has now.
    void ClearMarkerList();
    void UpdateMarkerList();
    void ChangeColor();
    // Where it is, by its body when it has one.
    Marker Pose() const;
    void MoveTo(const Marker& pose);
    Rigidbody* Body() const;

    void Start() override;
    void FixedUpdate() override { UpdateMarkerList(); }
};

}  // namespace cp
