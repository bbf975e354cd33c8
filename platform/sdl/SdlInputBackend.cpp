/*
 * Translates SDL events into the engine's own and holds them in a queue until the next poll. Feed
 * sorts events by kind, sending mouse and controller ones to helpers that keep a little state:
 * whether the left button is down, and which pads are open. Events that mean nothing to the game
 * are dropped on the way in, so the queue holds just what passed the filters, in order of arrival.
 */
#include "platform/sdl/SdlInputBackend.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/PointerId.h"

namespace cp {

namespace {

InputEvent Make(InputEvent::Type type) {
    InputEvent e;
    e.type = type;
    return e;
}

// Mouse positions are in window points; input events want 0..1 of the window.
Vec2 Normalised(Uint32 windowId, int x, int y) {
    int w = 0, h = 0;
    // An unknown window or one of zero size gives 0 rather than a division by zero. In a window
    // 1280 wide, x = 320 becomes 0.25.
    if (SDL_Window* win = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(win, &w, &h);
    return {w > 0 ? float(x) / float(w) : 0, h > 0 ? float(y) / float(h) : 0};
}

}  // namespace

void SdlInputBackend::SwitchOffSynthesis() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

SdlInputBackend::SdlInputBackend() {
    SwitchOffSynthesis();
    // Pads already plugged in announce themselves as added once this is on.
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) Log::Warning(std::string("Gamepads unavailable: ") + SDL_GetError());
}

SdlInputBackend::~SdlInputBackend() {
    // Pads are closed while the subsystem that opened them is still running. SDL counts subsystem
    // starts, so only a start that succeeded is paired with a quit.
    for (auto& [id, pad] : controllers_) SDL_GameControllerClose(pad);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInputBackend::Poll(std::vector<InputEvent>& out) {
    // Events are added after whatever the caller already has in `out`; clearing the queue
    // afterwards makes sure each is delivered once.
    out.insert(out.end(), std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
    queue_.clear();
}

void SdlInputBackend::Feed(const SDL_Event& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // A second guard beside the hints: touches SDL made from the mouse would repeat what
            // FeedMouse reports.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            InputEvent f = Make(e.type == SDL_FINGERDOWN ? T::FINGER_DOWN
                                : e.type == SDL_FINGERUP ? T::FINGER_UP
                                                         : T::FINGER_MOVE);
            f.finger = e.tfinger.fingerId;
            f.pos = {std::clamp(e.tfinger.x, 0.0f, 1.0f), std::clamp(e.tfinger.y, 0.0f, 1.0f)};
            return Push(f);
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return FeedMouse(e);
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Holding a key down gives one KEY_DOWN, not a stream of them.
            if (e.key.repeat) return;
            const char* name = SDL_GetKeyName(e.key.keysym.sym);
            // SDL returns an empty name for keys it cannot name, and the name is all the event
            // carries to identify the key.
            if (!name || !*name) return;
            InputEvent k = Make(e.type == SDL_KEYDOWN ? T::KEY_DOWN : T::KEY_UP);
            k.key = name;
            return Push(k);
        }
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION: return FeedController(e);
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Push(Make(T::FOCUS_LOST));
            return;
        // Mobile systems announce going to the background this way; the game gets the same event
        // as for a window losing focus.
        case SDL_APP_WILLENTERBACKGROUND: return Push(Make(T::FOCUS_LOST));
        case SDL_QUIT: return Push(Make(T::QUIT));
        default: return;
    }
}

void SdlInputBackend::FeedMouse(const SDL_Event& e) {
    using T = InputEvent::Type;
    InputEvent m = Make(T::FINGER_MOVE);
    m.finger = kMousePointer;
    if (e.type == SDL_MOUSEMOTION) {
        // A finger exists only while it touches, so the mouse moves one only while its left button
        // is held; hovering is dropped.
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
        m.pos = Normalised(e.motion.windowID, e.motion.x, e.motion.y);
        return Push(m);
    }
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
    // Remembered for the motion events that follow, which are let through until the release.
    mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
    m.type = mouseDown_ ? T::FINGER_DOWN : T::FINGER_UP;
    m.pos = Normalised(e.button.windowID, e.button.x, e.button.y);
    Push(m);
}

void SdlInputBackend::FeedController(const SDL_Event& e) {
    using T = InputEvent::Type;
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);  // a device index here
        if (!pad) return Log::Warning(std::string("Gamepad not opened: ") + SDL_GetError());
        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        // Opening a pad again returns the same object with its reference count raised, so this
        // close undoes the extra open and leaves the first one valid.
        if (controllers_.count(id)) return SDL_GameControllerClose(pad);  // announced twice
        controllers_[id] = pad;
        InputEvent added = Make(T::PAD_ADDED);
        added.pad = id;
        return Push(added);
    }
    InputEvent p = Make(T::PAD_AXIS);
    // The device, axis and button events keep `which` at the same place in SDL's union, so this
    // one read serves all three.
    p.pad = e.cdevice.which;  // an instance id from here on
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
        auto it = controllers_.find(e.cdevice.which);
        // A pad that was never opened here was not announced as added either, so its removal stays
        // silent.
        if (it == controllers_.end()) return;
        SDL_GameControllerClose(it->second);
        controllers_.erase(it);
        p.type = T::PAD_REMOVED;
    } else if (e.type == SDL_CONTROLLERAXISMOTION) {
        p.axis = AxisName(e.caxis.axis);
        if (p.axis.empty()) return;
        // The range is lopsided: -32768 / 32767 falls just below -1, and the clamp brings it back.
        // A stick pushed fully up thus reads -1 here and is sent as 1.
        float v = std::clamp(float(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
        // SDL's sticks read down as positive; the game's y is up.
        bool vertical = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY || e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTY;
        p.value = vertical ? -v : v;
    } else {
        p.button = ButtonName(e.cbutton.button);
        // An empty name marks a button the game does not know, and no event is sent for it.
        if (p.button.empty()) return;
        p.type = e.type == SDL_CONTROLLERBUTTONDOWN ? T::PAD_BUTTON_DOWN : T::PAD_BUTTON_UP;
    }
    Push(p);
}

// Buttons go by SDL's controller layout, not by the pad's raw numbering, so one name fits pads of
// different makes.
const char* SdlInputBackend::ButtonName(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "A";
        case SDL_CONTROLLER_BUTTON_B: return "B";
        case SDL_CONTROLLER_BUTTON_X: return "X";
        case SDL_CONTROLLER_BUTTON_Y: return "Y";
        case SDL_CONTROLLER_BUTTON_BACK: return "Back";
        case SDL_CONTROLLER_BUTTON_GUIDE: return "Guide";
        case SDL_CONTROLLER_BUTTON_START: return "Start";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "LeftStick";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "RightStick";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "LeftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "RightShoulder";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "DPadUp";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "DPadDown";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "DPadLeft";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "DPadRight";
        default: return "";
    }
}

const char* SdlInputBackend::AxisName(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return "LeftX";
        case SDL_CONTROLLER_AXIS_LEFTY: return "LeftY";
        case SDL_CONTROLLER_AXIS_RIGHTX: return "RightX";
        case SDL_CONTROLLER_AXIS_RIGHTY: return "RightY";
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return "LeftTrigger";
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return "RightTrigger";
        default: return "";
    }
}

}  // namespace cp
