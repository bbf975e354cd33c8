#pragma once
#include "platform/base/Handle.h"

namespace cp {

class Object;
class Component;

// What a tween animates or belongs to: an object, a component, or nothing (a
// free-standing sequence). A tween dies with its target, so it reads as gone
// as soon as the target is marked for destruction, not only once it is freed.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(Object* object);
    TweenTarget(Component* component);

    bool Alive() const;
    // The object KillAll matches: the object itself or the component's object.
    const Object* object() const;

private:
    enum class Kind { NONE, OBJECT, COMPONENT };
    Kind kind_ = Kind::NONE;
    Handle<Object> object_;
    Handle<Component> component_;
};

}  // namespace cp
