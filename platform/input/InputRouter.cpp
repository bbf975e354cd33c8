/*
 * Turns one frame's polled events into pointer calls on overlay controls, grabs and drags of world
 * objects, and the primary pointer's state. Route sets the scene and viewport first, because the
 * coordinate conversions and Now() read them, then handles events in arrival order, steers the pad
 * cursors, updates the primary pointer and drags picked objects last. Touches, the mouse and
 * pressed pad cursors share one list of fingers, while keys and pads reach seat controls through a
 * Drive record per seat and role. Controls and picked objects are looked up through their handles
 * at each later use and skipped when that gives null.
 */
#include "platform/input/InputRouter.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/draw/Camera.h"
#include "platform/draw/RenderBackend.h"
#include "platform/input/InputBackend.h"
#include "platform/input/Pickable.h"
#include "platform/input/SeatKeys.h"
#include "platform/overlay/OverlayTree.h"

namespace cp {

namespace {

// Indexes into a seat's pair of drives, in the order SeatDrives declares them.
constexpr int kButton = 0, kStick = 1;
constexpr float kDefaultViewSize = 5;  // a scene without a camera is seen as the default camera would

// A stick's reading with the dead zone taken out and the rest stretched to full range.
Vec2 DeadZoned(Vec2 v, float deadZone) {
    float len = v.Length();
    // Also keeps a zero vector from being divided by its length. With a dead zone of 0.2, a length
    // of 0.6 reads as (0.6 - 0.2) / 0.8 = 0.5, and a diagonal longer than 1 is capped at 1.
    if (len <= deadZone) return {};
    return v / len * std::min(1.0f, (len - deadZone) / (1 - deadZone));
}

}  // namespace

InputRouter::InputRouter(Engine& engine) : engine_(engine), seats_(engine.System<SeatControls>()) {}

void InputRouter::Route(Scene& scene) {
    scene_ = &scene;
    viewport_ = Viewport::Letterbox(engine_.render().OutputSize());
    // These two flags last one frame, so they are cleared before dispatch, where a lift sets `up`
    // again. `held` and hasPointer_ carry over.
    pointer_.down = pointer_.up = false;
    events_.clear();
    engine_.input().Poll(events_);
    for (const InputEvent& e : events_) Dispatch(e);
    // After dispatch, so this frame's stick readings count, and before UpdatePointer, because a
    // pressed cursor is a finger and may be the primary pointer.
    MoveCursors(scene.clock().unscaledDeltaTime);
    UpdatePointer();
    // Once a frame, so a picked object also stays under its finger while only the camera moves.
    for (Finger& f : fingers_)
        if (Pickable* p = f.pick.Get()) p->Drag(ToWorld(f.window));
}

void InputRouter::Dispatch(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::FINGER_DOWN: FingerDown(e.finger, e.pos); break;
        case T::FINGER_MOVE:
            // A move of a finger that is not down, such as a hovering mouse, is dropped.
            if (Finger* f = FindFinger(e.finger)) FingerMove(*f, e.pos);
            break;
        case T::FINGER_UP: FingerUp(e.finger, e.pos, false); break;
        case T::KEY_DOWN: KeyChanged(e.key, true); break;
        case T::KEY_UP: KeyChanged(e.key, false); break;
        case T::PAD_ADDED: PadAdded(e.pad); break;
        case T::PAD_REMOVED: PadRemoved(e.pad); break;
        case T::PAD_BUTTON_DOWN:
        case T::PAD_BUTTON_UP:
        case T::PAD_AXIS: PadInput(e); break;
        case T::FOCUS_LOST: LoseFocus(); break;
        case T::QUIT: engine_.Quit(); break;
    }
}

// ---------------------------------------------------------------- fingers

InputRouter::Finger* InputRouter::FindFinger(PointerId id) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
    return it == fingers_.end() ? nullptr : &*it;
}

void InputRouter::FingerDown(PointerId id, Vec2 window) {
    // A repeated down counts as a move: the finger keeps its first target, press time and down
    // point.
    if (Finger* f = FindFinger(id)) return FingerMove(*f, window);
    Vec2 overlay = viewport_.WindowToOverlay(window);
    OverlayTree::Hit hit = OverlayTree::HitTest(OverlayTree::Collect(*scene_), overlay);
    // An element can catch the finger without being a control. The finger then has neither control
    // nor pick, but is still listed as on the overlay, so it can't become the primary pointer.
    Pickable* pick = hit.caught ? nullptr : PickAt(ToWorld(window));
    fingers_.push_back({id, window, overlay, overlay, Now(), 0, hit.caught, hit.control, pick});
    if (hit.control) hit.control->PointerDown(id, overlay);
    if (pick) pick->Grab(ToWorld(window));
}

void InputRouter::FingerMove(Finger& f, Vec2 window) {
    f.window = window;
    f.overlay = viewport_.WindowToOverlay(window);
    // Keeps the furthest distance from the down point, not the present one: a finger that strays
    // 50 units and comes back has still travelled 50.
    f.travel = std::max(f.travel, Vec2::Distance(f.overlay, f.downOverlay));
    if (Control* c = f.control.Get()) c->PointerMove(f.id, f.overlay);
}

void InputRouter::FingerUp(PointerId id, Vec2 window, bool cancelled) {
    Finger* found = FindFinger(id);
    if (!found) return;
    // Copied out and erased before the control or pickable is told, so their callbacks run with
    // the finger already gone from the list. LoseFocus relies on the erase to end its loop.
    Finger f = *found;
    fingers_.erase(fingers_.begin() + (found - fingers_.data()));
    Vec2 overlay = viewport_.WindowToOverlay(window);
    // The pointer's last position is stored here, since UpdatePointer returns early once
    // hasPointer_ is false.
    if (hasPointer_ && pointer_.id == id) {
        hasPointer_ = false;
        pointer_.held = false;
        pointer_.up = true;
        pointer_.window = window;
        pointer_.overlay = overlay;
        pointer_.world = ToWorld(window);
    }
    if (Control* c = f.control.Get()) c->PointerUp(id, overlay, cancelled);
    if (Pickable* p = f.pick.Get()) {
        // The lift point is measured too, as it may lie beyond the last reported move. With the
        // default limits, a lift after 0.25 s and 20 units is a tap, one after 30 units is not. A
        // cancelled lift is never a tap.
        float travel = std::max(f.travel, Vec2::Distance(overlay, f.downOverlay));
        p->Drop(!cancelled && Now() - f.downTime <= p->tapTime && travel <= p->tapSlop);
    }
}

Pickable* InputRouter::PickAt(Vec2 world) const {
    Pickable* found = nullptr;
    // The loop runs on after a match, so the last one wins. Selected objects are skipped, so a
    // second finger on one can pick another object beneath it.
    for (Pickable* p : scene_->Root().GetComponentsInChildren<Pickable>())
        if (p->IsActiveAndEnabled() && !p->IsSelected() && p->Contains(world)) found = p;
    return found;
}

void InputRouter::LoseFocus() {
    while (!fingers_.empty()) FingerUp(fingers_.front().id, fingers_.front().window, true);
    // Emptied before the seats are driven, so that every key reads as up and the drives let go.
    keys_.clear();
    for (int s = 0; s < kSeatCount; ++s) DriveKeyboard(s, true);
    for (auto& [pad, state] : pads_) {
        state = {};
        DrivePad(gamepads_.SeatOf(pad), state, true);
        // The cursor's finger was already lifted by the loop above, so this just clears its
        // pressed flag; FingerUp ignores the unknown id.
        LiftCursor(pad, true);
    }
}

// ---------------------------------------------------------------- keys and pads

void InputRouter::KeyChanged(const std::string& key, bool down) {
    // The set tells whether the key really changed, which filters out key repeats and the late up
    // of a key that LoseFocus already released.
    bool changed = down ? keys_.insert(key).second : keys_.erase(key) > 0;
    if (!changed) return;
    if (down) onKeyPressed(key);
    const auto& table = SeatKeys::Table();
    for (int s = 0; s < kSeatCount; ++s) {
        const SeatKeys& k = table[s];
        if (key == k.button || key == k.up || key == k.left || key == k.down || key == k.right) DriveKeyboard(s);
    }
}

void InputRouter::DriveKeyboard(int seat, bool cancelled) {
    const SeatKeys& k = SeatKeys::Table()[seat];
    auto held = [this](std::string_view key) { return IsKeyDown(key) ? 1.0f : 0.0f; };
    // Opposite keys cancel out: left with right gives x = 0, which releases the stick if no
    // vertical key is held. Up with right gives (1, 1), not shortened to length 1.
    Vec2 dir{held(k.right) - held(k.left), held(k.up) - held(k.down)};
    DriveSeat(keyDrives_[seat][kButton], seats_.Of(seat, Control::SeatRole::BUTTON), held(k.button) > 0, {},
              kKeyboardPointer, cancelled);
    DriveSeat(keyDrives_[seat][kStick], seats_.Of(seat, Control::SeatRole::STICK), dir.SqrLength() > 0, dir,
              kKeyboardPointer, cancelled);
}

void InputRouter::PadAdded(int pad) {
    if (gamepads_.Connected(pad)) return;
    // A negative seat means none is free. The pad's state is still tracked, so it is up to date if
    // a seat is handed on later.
    int seat = gamepads_.Connect(pad);
    pads_[pad] = {};
    Log::Info("Gamepad " + std::to_string(pad) +
              (seat >= 0 ? std::string(" plays ") + SeatStyle::Of(seat).name : std::string(" waits for a seat")));
}

void InputRouter::PadRemoved(int pad) {
    if (!gamepads_.Connected(pad)) return;
    // Must come before Disconnect, while SeatOf still gives this pad's seat. Likewise the cursor
    // is lifted before its record is erased, because LiftCursor reads it.
    DrivePad(gamepads_.SeatOf(pad), {}, true);
    LiftCursor(pad, true);
    cursors_.erase(pad);
    pads_.erase(pad);
    if (std::optional<int> next = gamepads_.Disconnect(pad)) {
        int seat = gamepads_.SeatOf(*next);
        Log::Info("Gamepad " + std::to_string(*next) + " plays " + SeatStyle::Of(seat).name);
        // Applies what the next pad already holds, so a button kept down while it waited presses
        // at once.
        DrivePad(seat, pads_[*next]);
    }
}

void InputRouter::PadInput(const InputEvent& e) {
    auto it = pads_.find(e.pad);
    if (it == pads_.end()) return;
    PadState& s = it->second;
    bool down = e.type == InputEvent::Type::PAD_BUTTON_DOWN;
    // Each axis event sets one component and leaves the other, so the stick's vector builds up
    // over separate events.
    if (e.type == InputEvent::Type::PAD_AXIS) {
        if (e.axis == "LeftX") s.stick.x = e.value;
        if (e.axis == "LeftY") s.stick.y = e.value;
    } else if (e.button == "A") {
        s.button = down;
    } else if (e.button == "DPadUp" || e.button == "DPadDown") {
        s.dpad.y = down ? (e.button == "DPadUp" ? 1.0f : -1.0f) : 0.0f;
    } else if (e.button == "DPadLeft" || e.button == "DPadRight") {
        s.dpad.x = down ? (e.button == "DPadRight" ? 1.0f : -1.0f) : 0.0f;
    }
    DrivePad(gamepads_.SeatOf(e.pad), s);
    PressCursor(e.pad, s);
}

// ---------------------------------------------------------------- pad cursors (menus)

void InputRouter::PressCursor(int pad, const PadState& s) {
    if (seats_.Any()) return;
    PadCursor& c = cursors_[pad];
    // Acts on the change only: further events from the pad while A stays down, such as stick
    // movement, don't press again.
    if (s.button && !c.pressed) {
        c.shown = c.pressed = true;
        FingerDown(PadCursor::IdOf(pad), c.window);
    } else if (!s.button && c.pressed) {
        LiftCursor(pad, false);
    }
}

void InputRouter::LiftCursor(int pad, bool cancelled) {
    auto it = cursors_.find(pad);
    if (it == cursors_.end() || !it->second.pressed) return;
    // Cleared first, so callbacks run by FingerUp find the cursor released.
    it->second.pressed = false;
    FingerUp(PadCursor::IdOf(pad), it->second.window, cancelled);
}

void InputRouter::MoveCursors(float dt) {
    // A game's seat controls take the pads over: the cursors let go and hide.
    if (seats_.Any()) {
        for (auto& [pad, c] : cursors_) {
            LiftCursor(pad, true);
            c.shown = false;
        }
        return;
    }
    Vec2 size = engine_.render().OutputSize();
    // Width over height, with 16:9 standing in when the output has no height to divide by.
    float aspect = size.y > 0 ? size.x / size.y : 16.0f / 9;
    for (auto& [pad, state] : pads_) {
        // The d-pad wins over the stick while it is pressed and skips the dead zone.
        Vec2 dir = state.dpad.SqrLength() > 0 ? state.dpad : DeadZoned(state.stick, kPadDeadZone);
        if (dir.SqrLength() <= 0) continue;
        PadCursor& c = cursors_[pad];
        c.shown = true;
        c.Steer(dir, dt, aspect);
        // A pressed cursor drags its finger along, so a held control follows it. The finger may be
        // gone already, hence the lookup.
        if (Finger* f = c.pressed ? FindFinger(PadCursor::IdOf(pad)) : nullptr) FingerMove(*f, c.window);
    }
}

void InputRouter::DrivePad(int seat, const PadState& s, bool cancelled) {
    // A pad waiting for a seat drives nothing.
    if (!SeatStyle::Valid(seat)) return;
    Vec2 dir = s.dpad.SqrLength() > 0 ? s.dpad : DeadZoned(s.stick, kPadDeadZone);
    DriveSeat(padDrives_[seat][kButton], seats_.Of(seat, Control::SeatRole::BUTTON), s.button, {}, kGamepadPointer,
              cancelled);
    DriveSeat(padDrives_[seat][kStick], seats_.Of(seat, Control::SeatRole::STICK), dir.SqrLength() > 0, dir,
              kGamepadPointer, cancelled);
}

// Keys and pads press their seat's control as a pointer placed where a
// finger would give the deflection; it lifts when they let go, or when the
// seat's control changes under them.
void InputRouter::DriveSeat(Drive& d, Control* target, bool active, Vec2 deflection, PointerId id, bool cancelled) {
    // Calling this again with unchanged input sends nothing. If the target changed while the input
    // is still active, the old control is released here and the code below presses the new one in
    // the same call.
    if (d.down && (!active || d.control.Get() != target)) {
        d.down = false;
        if (Control* c = d.control.Get()) c->PointerUp(id, d.point, cancelled);
    }
    if (!active || !target) return;
    Vec2 point = target->DeflectionPoint(deflection);
    if (!d.down) {
        // Recorded before the press is sent, so the drive is already down when the control's
        // callbacks run.
        d = {target, true, point};
        target->PointerDown(id, point);
    } else if (!(point == d.point)) {
        d.point = point;
        target->PointerMove(id, point);
    }
}

// ---------------------------------------------------------------- the primary pointer

void InputRouter::UpdatePointer() {
    // Waiting while `up` is set keeps `down` and `up` from both being true in one frame. The first
    // finger in press order that isn't on the overlay is taken.
    if (!hasPointer_ && !pointer_.up) {
        auto it = std::find_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return !f.onOverlay; });
        if (it != fingers_.end()) {
            hasPointer_ = pointer_.down = pointer_.held = true;
            pointer_.id = it->id;
        }
    }
    if (!hasPointer_) return;
    if (Finger* f = FindFinger(pointer_.id)) {
        pointer_.window = f->window;
        pointer_.overlay = f->overlay;
        // Worked out again each frame, so the world position follows a moving camera even under a
        // still finger.
        pointer_.world = ToWorld(f->window);
    }
}

Vec2 InputRouter::ToWorld(Vec2 window) const {
    if (Camera* cam = scene_->MainCamera()) return viewport_.WindowToWorld(*cam, window);
    // Without a camera, goes from window to pixels and back through the inverse of the default
    // view's world-to-pixel mapping.
    return viewport_.WorldToPixel({}, kDefaultViewSize).Inverse().Apply(viewport_.WindowToPixel(window));
}

double InputRouter::Now() const { return scene_->clock().unscaledTime; }

}  // namespace cp
