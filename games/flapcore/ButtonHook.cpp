/*
 * Holds at most one registration, remembered as a button handle and its token; Bind drops the old
 * one first, so a null button leaves the hook empty.
 */
#include "games/flapcore/ButtonHook.h"

#include "platform/core/Component.h"
#include "platform/overlay/Button.h"

namespace cp {

void ButtonHook::Bind(const Component& owner, Button* button, std::function<void()> onPress) {
    Unbind();
    if (!button) return;
    button_ = button;
    token_ = button->onPress.Add(owner, std::move(onPress));
}

void ButtonHook::Unbind() {
    if (Button* b = button_.Get()) b->onPress.Remove(token_);
    button_.Reset();
    token_ = 0;
}

}  // namespace cp
