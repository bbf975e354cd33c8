/*
 * Raises onDown after the base button's own press handling and onUp before its release handling,
 * cancelled holds included.
 */
#include "panels/CustomButton.h"

namespace cp {

void CustomButton::OnHoldStart(Vec2 overlay) {
    Button::OnHoldStart(overlay);
    onDown();
}

void CustomButton::OnHoldEnd(bool inside, bool cancelled) {
    onUp();
    Button::OnHoldEnd(inside, cancelled);
}

}  // namespace cp
