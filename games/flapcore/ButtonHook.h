#pragma once
#include <functional>

#include "platform/base/Event.h"
#include "platform/base/Handle.h"

namespace cp {

class Button;
class Component;

// A seat's one button hooked to a handler of its owner: the press reaches the
// handler only while the owner lives, and the hook comes off when it is
// rebound, cleared or destroyed (it lives in the owner, so with it).
class ButtonHook {
public:
    ButtonHook() = default;
    ButtonHook(const ButtonHook&) = delete;
    ButtonHook& operator=(const ButtonHook&) = delete;
    ~ButtonHook() { Unbind(); }

    void Bind(const Component& owner, Button* button, std::function<void()> onPress);
    void Unbind();
    Button* Get() const { return button_.Get(); }

private:
    Handle<Button> button_;
    Event<>::Token token_ = 0;
};

}  // namespace cp
