#pragma once
#include <vector>

#include "platform/base/Color.h"
#include "platform/overlay/OverlayWidget.h"
#include "platform/base/PointerId.h"
#include "platform/base/Vec2.h"

namespace cp {

// An overlay element that pointers press. Every pointer that went down on it
// stays with it until it lifts; the first one drives it, and when that one
// lifts the next takes over. Keyboard and gamepad drive a seat's control as
// a pointer of their own (see InputRouter).
class Control : public OverlayWidget {
public:
    // What a seat's keys and pad drive.
    enum class SeatRole { NONE, BUTTON, STICK };

    bool interactable = true;

    Control() { raycastTarget = true; }

    int Seat() const { return seat_; }
    // Registers the control as that seat's (-1: no seat's).
    void SetSeat(int seat);
    virtual SeatRole Role() const { return SeatRole::NONE; }

    bool IsHeld() const;

    void PointerDown(PointerId id, Vec2 overlay);
    void PointerMove(PointerId id, Vec2 overlay);
    // `cancelled`: the pointer was taken away (focus lost), not lifted.
    void PointerUp(PointerId id, Vec2 overlay, bool cancelled = false);

    // Where a finger would be for the control to read `deflection` (overlay
    // axes, each -1..1): how keys and sticks drive it. The centre by default.
    virtual Vec2 DeflectionPoint(Vec2 deflection) const;

    // The look while drawn: multiplied into its colours and its scale.
    virtual Color LookTint() const;
    virtual float LookScale() const { return 1; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnHoldStart(Vec2 overlay) { (void)overlay; }
    virtual void OnHoldMove(Vec2 overlay) { (void)overlay; }
    // `inside`: the last pointer lifted over the control.
    virtual void OnHoldEnd(bool inside, bool cancelled) { (void)inside, (void)cancelled; }
    // Lets go as if every pointer lifted; they are ignored until they really do.
    void ReleaseHolds();
    // Switched off: every pointer is forgotten without a word; back to rest.
    virtual void OnReset() {}

private:
    struct Hold {
        PointerId id;
        Vec2 pos;
        bool ignored;
    };
    Hold* Driver();
    Hold* Find(PointerId id);
    void Register(bool on);

    std::vector<Hold> holds_;
    int seat_ = -1;
};

}  // namespace cp
