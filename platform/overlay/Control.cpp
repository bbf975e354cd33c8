/*
 * Reduces the pointers pressing a control to a single hold. holds_ keeps them in press order, and
 * the oldest one not ignored is the driver, whose position reaches OnHoldMove. The hold starts
 * with the first such pointer and ends when none is left. While enabled, a control with a seat and
 * a role is also registered with SeatControls.
 */
#include "platform/overlay/Control.h"

#include <algorithm>

#include "platform/base/SeatStyle.h"
#include "platform/core/Engine.h"
#include "platform/overlay/SeatControls.h"

namespace cp {

void Control::SetSeat(int seat) {
    if (seat == seat_) return;
    bool registered = IsActiveAndEnabled();
    // Register works from seat_, so the control is removed under the old seat before the new one
    // is set.
    if (registered) Register(false);
    seat_ = SeatStyle::Valid(seat) ? seat : -1;
    if (registered) Register(true);
}

void Control::Register(bool on) {
    if (seat_ < 0 || Role() == SeatRole::NONE) return;
    SeatControls& seats = engine().System<SeatControls>();
    if (on)
        seats.Add(this);
    else
        seats.Remove(this);
}

void Control::OnEnable() { Register(true); }

void Control::OnDisable() {
    Register(false);
    // Later moves and lifts of these pointers find no hold and do nothing.
    holds_.clear();
    OnReset();
}

bool Control::IsHeld() const {
    return std::any_of(holds_.begin(), holds_.end(), [](const Hold& h) { return !h.ignored; });
}

Control::Hold* Control::Driver() {
    auto it = std::find_if(holds_.begin(), holds_.end(), [](const Hold& h) { return !h.ignored; });
    return it == holds_.end() ? nullptr : &*it;
}

Control::Hold* Control::Find(PointerId id) {
    auto it = std::find_if(holds_.begin(), holds_.end(), [id](const Hold& h) { return h.id == id; });
    return it == holds_.end() ? nullptr : &*it;
}

void Control::PointerDown(PointerId id, Vec2 overlay) {
    if (!interactable || !IsActiveAndEnabled() || Find(id)) return;
    // Ignored holds don't count, so after ReleaseHolds a new finger starts a fresh hold even while
    // the old one is still down.
    bool first = !IsHeld();
    holds_.push_back({id, overlay, false});
    if (first) {
        OnHoldMove(overlay);  // the value is there by the time the press is heard
        OnHoldStart(overlay);
    }
}

void Control::PointerMove(PointerId id, Vec2 overlay) {
    Hold* h = Find(id);
    if (!h) return;
    h->pos = overlay;
    if (h == Driver()) OnHoldMove(overlay);
}

void Control::PointerUp(PointerId id, Vec2 overlay, bool cancelled) {
    Hold* h = Find(id);
    if (!h) return;
    // Both are read before the erase, which shifts the elements `h` points into. If fingers 1 and
    // 2 press in turn and 1 lifts, 2 takes over at its own position; the hold ends when 2 lifts.
    bool wasDriver = h == Driver(), ignored = h->ignored;
    holds_.erase(holds_.begin() + (h - holds_.data()));
    if (ignored) return;
    if (Hold* next = Driver()) {
        if (wasDriver) OnHoldMove(next->pos);
        return;
    }
    OnHoldEnd(!cancelled && Frame().Contains(overlay), cancelled);
}

void Control::ReleaseHolds() {
    if (!IsHeld()) return;
    // Flagged rather than removed, so a repeated down of the same pointer is still refused until
    // it lifts.
    for (Hold& h : holds_) h.ignored = true;
    OnHoldEnd(false, true);
}

Vec2 Control::DeflectionPoint(Vec2) const { return Frame().Centre(); }

Color Control::LookTint() const { return interactable ? Color::White() : Color(0.62f, 0.62f, 0.66f, 0.6f); }

}  // namespace cp
