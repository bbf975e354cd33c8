#pragma once
#include "platform/base/Handle.h"
#include "platform/core/Component.h"

namespace cp {

class Object;

// Keeps its object level with a target along x, every frame: the corridor's
// backdrop rides along with the pace object. (The view keeps the game's one
// picture shape, so no aspect ratio is set here.)
class CameraController : public Component {
public:
    Handle<Object> targetObject;

    void LateUpdate() override;
};

}  // namespace cp
