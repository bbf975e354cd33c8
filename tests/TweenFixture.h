#pragma once
#include "EngineFixture.h"
#include "platform/base/Color.h"
#include "platform/tween/TweenManager.h"

// Tweens stepped at 60 frames a second, so 0.2 s is 12 frames.
class TweenFixture : public EngineFixture {
protected:
    cp::TweenManager& tweens() { return scene().tweens(); }
    cp::Object* Make(const char* name = "o") { return scene().CreateObject(name); }
    float ScaleOf(const cp::Object* o) const { return o->LocalScale().x; }
};

// A component with a colour field, as renderers have.
struct Tinted : cp::Component {
    cp::Color color = cp::Color::White();
};
