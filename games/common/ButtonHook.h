#pragma once
#include <functional>

#include "platform/base/Event.h"
#include "platform/base/Handle.h"
#include "platform/core/Component.h"
#include "platform/overlay/Button.h"

namespace cp {

// A seat's button heard by a component: its press and release call back only
// while the component lives, and the hook lets go of the button when it is
// rebound or destroyed with its owner.
class ButtonHook {
public:
    ButtonHook() = default;
    ButtonHook(const ButtonHook&) = delete;
    ButtonHook& operator=(const ButtonHook&) = delete;
    ~ButtonHook() { Unbind(); }

    void Bind(const Component& owner, Button* button, std::function<void()> onPress,
              std::function<void()> onRelease = {});
    void Unbind();
    Button* Get() const { return button_.Get(); }

private:
    Handle<Button> button_;
    Event<>::Token press_ = 0, release_ = 0;
};

}  // namespace cp
