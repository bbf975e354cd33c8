#pragma once
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Handle.h"
#include "platform/core/EngineSystem.h"
#include "platform/draw/Viewport.h"
#include "platform/input/GamepadSeats.h"
#include "platform/input/PadCursor.h"
#include "platform/input/InputEvent.h"
#include "platform/input/PrimaryPointer.h"
#include "platform/overlay/Control.h"
#include "platform/overlay/SeatControls.h"

namespace cp {

class Engine;
class Scene;
class Pickable;

// Hands the frame's input to the scene, once per frame before the scene runs
// (the engine's BeforeFrame), so every FixedUpdate and Update sees it.
//
// Fingers: each one belongs to what it went down on, for as long as it is
// down: the topmost overlay control under it (drawing order is hit order),
// or the overlay element that caught it, or else the world (a pickable
// object, and the primary pointer). The mouse is finger -1. A second down
// of a finger already down, or an up of one that is not, changes nothing;
// losing focus lifts every finger, key and pad button.
//
// Keys and pads: each seat's button key and direction keys (SeatKeys), and
// the A button and left stick (or d-pad) of the pad on that seat, drive the
// control registered as the seat's button or stick, as a pointer of their
// own: a held direction key is a full deflection.
class InputRouter final : public EngineSystem {
public:
    static constexpr float kPadDeadZone = 0.2f;

    // Drives the engine's SeatControls.
    explicit InputRouter(Engine& engine);

    void Route(Scene& scene);
    void BeforeFrame(Scene& scene) override { Route(scene); }

    const PrimaryPointer& pointer() const { return pointer_; }
    SeatControls& seats() { return seats_; }
    const GamepadSeats& gamepads() const { return gamepads_; }
    // By pad: the pointers pads steer in the menus (drawn by the program over the overlay).
    const std::map<int, PadCursor>& padCursors() const { return cursors_; }
    size_t FingersDown() const { return fingers_.size(); }
    bool IsKeyDown(std::string_view key) const { return keys_.count(std::string(key)) > 0; }
    // Every key that goes down, as it happens: a tap shorter than a frame is heard too.
    Event<const std::string&> onKeyPressed;

private:
    struct Finger {
        PointerId id;
        Vec2 window, overlay, downOverlay;
        double downTime;
        float travel = 0;
        bool onOverlay = false;
        Handle<Control> control;
        Handle<Pickable> pick;
    };
    struct Drive {
        Handle<Control> control;
        bool down = false;
        Vec2 point;
    };
    using SeatDrives = std::array<std::array<Drive, 2>, kSeatCount>;  // per seat: button, stick
    struct PadState {
        bool button = false;
        Vec2 stick;
        Vec2 dpad;
    };

    void Dispatch(const InputEvent& e);
    void FingerDown(PointerId id, Vec2 window);
    void FingerMove(Finger& f, Vec2 window);
    void FingerUp(PointerId id, Vec2 window, bool cancelled);
    Finger* FindFinger(PointerId id);
    Pickable* PickAt(Vec2 world) const;
    void LoseFocus();

    void KeyChanged(const std::string& key, bool down);
    void DriveKeyboard(int seat, bool cancelled = false);
    void PadAdded(int pad);
    void PadRemoved(int pad);
    void PadInput(const InputEvent& e);
    void DrivePad(int seat, const PadState& s, bool cancelled = false);
    void PressCursor(int pad, const PadState& s);
    void MoveCursors(float dt);
    void LiftCursor(int pad, bool cancelled);
    static void DriveSeat(Drive& d, Control* target, bool active, Vec2 deflection, PointerId id, bool cancelled);

    void UpdatePointer();
    Vec2 ToWorld(Vec2 window) const;
    double Now() const;

    Engine& engine_;
    Scene* scene_ = nullptr;
    Viewport viewport_;
    SeatControls& seats_;
    GamepadSeats gamepads_;
    std::vector<Finger> fingers_;  // in the order they went down
    std::set<std::string> keys_;
    std::map<int, PadState> pads_;
    std::map<int, PadCursor> cursors_;
    SeatDrives keyDrives_, padDrives_;
    PrimaryPointer pointer_;
    bool hasPointer_ = false;
    std::vector<InputEvent> events_;
};

}  // namespace cp
