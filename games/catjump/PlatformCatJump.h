#pragma once
#include <cstdint>

#include "platform/base/Vec2.h"
#include "platform/core/Component.h"

namespace cp {

// One platform of the tower. It is made with its solid parts switched off;
// they go on once the platform comes within reach of the view's top edge
// (the game looks at its platforms in order of height, so one check a frame
// does for all 300), and nothing above the screen can be landed on. Its
// limits, range, speed and direction are recorded; it stays where it was made.
class PlatformCatJump : public Component {
public:
    enum class Direction : int32_t { LEFT_TO_RIGHT = 0, RIGHT_TO_LEFT = 1 };

    // How far above the view's top a platform turns solid.
    static constexpr float kSolidMargin = 0.35f;

    Vec2 leftLimit, rightLimit;
    float range = 5;
    float movementSpeed = 2;
    Direction direction = Direction::LEFT_TO_RIGHT;
    bool isSolid = false;
    // The view's top-right corner (world) when the platform was made.
    Vec2 screenBoundary;

    void SetUp(Vec2 position, float platformRange, float speed);
    void SetSolid(bool on);
    // Its pictures drawn or not: only the few near the view are (the game says which).
    void SetShown(bool on);
    float Height() const { return height_; }
    // Switches the solid parts on once the view's top comes within reach; true when solid.
    bool UpdateSolid(float viewY);

    void Awake() override;
    void Start() override;

private:
    float height_ = 0;
};

}  // namespace cp
