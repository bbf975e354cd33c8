#include "games/battleship/HandleDragAndTap.h"

#include "platform/core/Object.h"
#include "platform/time/Clock.h"

namespace cp {

namespace {
constexpr float kMovedSqr = 0.02f;
}

void HandleDragAndTap::HandleSelect() {
    isSelected = true;
    justDeselected = false;
    lastPosition = object().Position();
}

void HandleDragAndTap::HandleDeselect() {
    isSelected = false;
    justDeselected = true;
}

void HandleDragAndTap::Update() {
    if (isSelected) {
        timer += time().deltaTime;
        return;
    }
    if (!justDeselected) return;
    Vec2 now = object().Position();
    if ((now - lastPosition).SqrLength() > kMovedSqr) {
        OnShipTouch({false});
        lastPosition = now;
        timer = 0;
    } else if (timer != 0) {
        OnShipTouch({timer <= delay});
        timer = 0;
    }
}

}  // namespace cp
