/*
 * Ties a component's callbacks to one button at a time, keeping the tokens needed to take exactly
 * those callbacks off again.
 */
#include "games/common/ButtonHook.h"

namespace cp {

void ButtonHook::Bind(const Component& owner, Button* button, std::function<void()> onPress,
                      std::function<void()> onRelease) {
    // Letting go first keeps a second Bind from leaving the old callbacks on the button. A null
    // button then simply leaves the hook empty.
    Unbind();
    button_ = button;
    if (!button) return;
    if (onPress) press_ = button->onPress.Add(owner, std::move(onPress));
    if (onRelease) release_ = button->onRelease.Add(owner, std::move(onRelease));
}

void ButtonHook::Unbind() {
    // The button may be gone before the hook, in which case only the tokens are cleared. A token
    // of 0 means that callback was not added.
    if (Button* b = button_.Get()) {
        if (press_) b->onPress.Remove(press_);
        if (release_) b->onRelease.Remove(release_);
    }
    press_ = release_ = 0;
    button_.Reset();
}

}  // namespace cp
