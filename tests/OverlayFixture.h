/*
 * Puts controls on an overlay canvas and feeds raw input events to the engine's queue. Elements
 * hang under the canvas or a given parent, and finger positions are turned from overlay units into
 * window positions before they are queued. Queued events wait for Frame, so a test injects, calls
 * Frame, then looks at the result.
 */
#pragma once
#include <string>

#include "EngineFixture.h"
#include "platform/overlay/Canvas.h"
#include "platform/input/InputRouter.h"
#include "platform/input/QueuedInputBackend.h"
#include "platform/overlay/RectTransform.h"
#include "platform/draw/Viewport.h"

// A canvas in a fresh scene, elements placed on it in overlay units, and
// input injected the way the window reports it.
class OverlayFixture : public EngineFixture {
protected:
    // Runs as a member initialiser, so EngineFixture must have a scene by the end of its own
    // construction. It must stay declared before `canvas`, which is built from it.
    cp::Object* canvasObject = scene().CreateObject("Canvas");
    cp::Canvas* canvas = canvasObject->AddComponent<cp::Canvas>();

    // An element centred at `pos` (from the overlay's centre) of `size`.
    template <class T>
    T* Place(const std::string& name, cp::Vec2 pos, cp::Vec2 size, cp::Object* parent = nullptr) {
        cp::Object* o = (parent ? parent : canvasObject)->CreateChild(name);
        auto* rt = o->AddComponent<cp::RectTransform>();
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(pos);
        return o->AddComponent<T>();
    }

    cp::QueuedInputBackend& input() { return static_cast<cp::QueuedInputBackend&>(engine.input()); }
    cp::InputRouter& router() { return engine.inputRouter(); }
    // Letterboxes for a window of exactly the reference resolution, not the engine's current
    // output size, so points land as asked only while the two agree.
    static cp::Vec2 Window(cp::Vec2 overlay) {
        return cp::Viewport::Letterbox(cp::Canvas::kReferenceResolution).OverlayToWindow(overlay);
    }

    void Inject(cp::InputEvent::Type type, int64_t finger, cp::Vec2 overlay) {
        cp::InputEvent e = Event(type);
        e.finger = finger;
        e.pos = Window(overlay);
        input().Inject(e);
    }
    void Down(int64_t finger, cp::Vec2 overlay) { Inject(cp::InputEvent::Type::FINGER_DOWN, finger, overlay); }
    void Move(int64_t finger, cp::Vec2 overlay) { Inject(cp::InputEvent::Type::FINGER_MOVE, finger, overlay); }
    void Up(int64_t finger, cp::Vec2 overlay) { Inject(cp::InputEvent::Type::FINGER_UP, finger, overlay); }
    void Key(const std::string& key, bool down) {
        cp::InputEvent e = Event(down ? cp::InputEvent::Type::KEY_DOWN : cp::InputEvent::Type::KEY_UP);
        e.key = key;
        input().Inject(e);
    }
    // `name` fills both the button and the axis field, so one helper serves button and stick
    // events; `value` matters for an axis, as in "LeftX" at 1.
    void Pad(cp::InputEvent::Type type, int pad, const std::string& name = "", float value = 0) {
        cp::InputEvent e = Event(type);
        e.pad = pad;
        e.button = e.axis = name;
        e.value = value;
        input().Inject(e);
    }
    void FocusLost() { input().Inject(Event(cp::InputEvent::Type::FOCUS_LOST)); }
    static cp::InputEvent Event(cp::InputEvent::Type type) {
        cp::InputEvent e;
        e.type = type;
        return e;
    }
    // Routes what was injected (and runs the frame).
    void Frame() { Frames(1); }
};

