#pragma once
#include "platform/base/Handle.h"
#include "platform/core/Component.h"

namespace cp {

class Object;

// The main camera following a game's pace object along x, y or both. The
// game calls Follow while it plays and ResetView when it prepares a round;
// when the game is destroyed the camera goes back to (0, 0) by itself, so no
// later game inherits a moved view.
class FollowCamera : public Component {
public:
    Handle<Object> target;
    bool alongX = true;
    bool alongY = false;

    // The camera takes the target's coordinates along the followed axes and keeps the others.
    void Follow();
    // The camera back at (0, 0); an error is logged when there is no camera to put back.
    void ResetView();

    void OnDestroy() override { ResetView(); }
};

}  // namespace cp
