/*
 * Answers whether a target still lives and which object it stands for, by the kind fixed at
 * construction.
 */
#include "platform/tween/TweenTarget.h"

#include "platform/core/Object.h"

namespace cp {

// The kind is set even for a null pointer, so such a target reads as dead, not as free-standing.
TweenTarget::TweenTarget(Object* object) : kind_(Kind::OBJECT), object_(object) {}

TweenTarget::TweenTarget(Component* component) : kind_(Kind::COMPONENT), component_(component) {}

bool TweenTarget::Alive() const {
    switch (kind_) {
        case Kind::OBJECT: return object_ && !object_->IsDestroyed();
        case Kind::COMPONENT: return component_ && !component_->IsDestroyed();
        default: return true;
    }
}

const Object* TweenTarget::object() const {
    if (!Alive()) return nullptr;
    switch (kind_) {
        case Kind::OBJECT: return object_.Get();
        case Kind::COMPONENT: return &component_->object();
        default: return nullptr;
    }
}

}  // namespace cp
