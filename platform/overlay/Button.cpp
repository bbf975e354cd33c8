/*
 * Gives a button its pressed look and turns the end of a hold into release and click events.
 */
#include "platform/overlay/Button.h"

namespace cp {

Color Button::LookTint() const {
    if (IsPressed()) return Color::White().Darker(0.2f);
    return Control::LookTint();
}

void Button::OnHoldEnd(bool inside, bool cancelled) {
    onRelease();
    // Read after onRelease, so a handler that clears interactable there prevents the click.
    if (inside && !cancelled && interactable) onClick();
}

}  // namespace cp
