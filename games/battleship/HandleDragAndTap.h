#pragma once
#include "platform/base/Event.h"
#include "platform/base/Vec2.h"
#include "platform/core/Component.h"

namespace cp {

// Tells a drag from a tap once a selected object is let go: moved since it
// was selected is a drag; still, and held no longer than `delay`, a tap.
class HandleDragAndTap : public Component {
public:
    struct OnTouchEventArgs {
        bool isTap = false;
    };

    Event<const OnTouchEventArgs&> OnShipTouch;
    float timer = 0;
    float delay = 0.2f;
    bool isSelected = false;
    bool justDeselected = false;
    Vec2 lastPosition;

    void HandleSelect();
    void HandleDeselect();
    void Update() override;
};

}  // namespace cp
