#pragma once
#include "platform/overlay/Button.h"
#include "platform/base/Event.h"

namespace cp {

// A button that also reports the moment it goes down and the moment it comes up.
class CustomButton : public Button {
public:
    Event<> onDown;
    Event<> onUp;

protected:
    void OnHoldStart(Vec2 overlay) override;
    void OnHoldEnd(bool inside, bool cancelled) override;
};

}  // namespace cp
