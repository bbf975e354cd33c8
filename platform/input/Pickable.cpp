/*
 * Hit-tests, selects, drags and releases a pickable object; Drag and Drop do nothing unless it is
 * selected, so disabling it mid-press ends the interaction without callbacks.
 */
#include "platform/input/Pickable.h"

#include <cmath>

#include "platform/core/Object.h"

namespace cp {

bool Pickable::Contains(Vec2 world) const {
    Vec2 p = object().InverseTransformPoint(world) - offset;
    if (area == Area::CIRCLE) return p.SqrLength() <= radius * radius;
    return std::abs(p.x) <= 0.5f * size.x && std::abs(p.y) <= 0.5f * size.y;
}

void Pickable::Grab(Vec2 world) {
    selected_ = true;
    grabOffset_ = object().Position() - world;
    onSelect();
}

void Pickable::Drag(Vec2 world) {
    if (selected_ && draggable) object().SetPosition(world + grabOffset_);
}

void Pickable::Drop(bool tap) {
    if (!selected_) return;
    // Cleared before the callbacks, so they see the object as no longer selected.
    selected_ = false;
    onDeselect();
    if (tap) onTap();
}

}  // namespace cp
