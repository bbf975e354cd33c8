/*
 * Keeps a list for each seat and role, appended at the back and searched from the back, so an
 * earlier control takes over again when a later one is switched off.
 */
#include "platform/overlay/SeatControls.h"

#include <algorithm>

namespace cp {

void SeatControls::Add(Control* control) {
    // Adding a control again moves it to the back instead of listing it twice.
    Remove(control);
    if (auto* list = ListFor(*this, control->Seat(), control->Role())) list->push_back(control);
}

void SeatControls::Remove(Control* control) {
    // Looked up by the control's present seat and role, so these must still match those at Add.
    if (auto* list = ListFor(*this, control->Seat(), control->Role()))
        std::erase_if(*list, [control](const Handle<Control>& h) { return !h || h.Get() == control; });
}

Control* SeatControls::Of(int seat, Control::SeatRole role) const {
    auto* list = ListFor(*this, seat, role);
    if (!list) return nullptr;
    for (auto it = list->rbegin(); it != list->rend(); ++it)
        if (Control* c = it->Get(); c && c->IsActiveAndEnabled()) return c;
    return nullptr;
}

bool SeatControls::Any() const {
    for (int seat = 0; seat < kSeatCount; ++seat)
        if (Of(seat, Control::SeatRole::BUTTON) || Of(seat, Control::SeatRole::STICK)) return true;
    return false;
}

}  // namespace cp
