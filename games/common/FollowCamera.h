#pragma once
#include "platform/base/Handle.h"
#include "platform/base/Vec2.h"
#include "platform/core/Component.h"

namespace cp {

class Camera;
class Object;

// Keeps the main camera on a pace object along the axes asked for (after
// everything has moved this frame), and puts the camera back at the origin
// when told and when the game goes, so no later game inherits a moved view.
class FollowCamera : public Component {
public:
    Handle<Object> target;
    bool followX = false;
    bool followY = true;

    // The camera to (0, 0); the pace object is the game's to place.
    void ResetView();
    // Where the camera looks this frame once it has followed.
    Vec2 ViewCentre() const;

    void LateUpdate() override;
    void OnDestroy() override { ResetView(); }

private:
    Object* CameraObject() const;
};

}  // namespace cp
