#pragma once
#include "platform/overlay/Control.h"
#include "platform/base/Event.h"

namespace cp {

// A press-and-release control. onPress when the first pointer goes down,
// onRelease when the last one lifts (or is taken away), onClick after a
// release over the button. While pressed it is drawn darker and smaller;
// while not interactable it is greyed out and takes no new presses.
class Button : public Control {
public:
    Event<> onPress;
    Event<> onRelease;
    Event<> onClick;

    bool IsPressed() const { return IsHeld(); }
    SeatRole Role() const override { return SeatRole::BUTTON; }
    Color LookTint() const override;
    float LookScale() const override { return IsPressed() ? 0.94f : 1; }

protected:
    void OnHoldStart(Vec2) override { onPress(); }
    void OnHoldEnd(bool inside, bool cancelled) override;
};

}  // namespace cp
