#pragma once
#include "platform/core/Component.h"
#include "platform/base/Event.h"
#include "platform/base/Vec2.h"

namespace cp {

// An area of a world object that a finger can select, drag and tap, without
// any physics: a rectangle or circle in the object's own units (turning and
// scaling with it). A finger that lands on it selects it (onSelect); while
// selected a draggable object follows the finger, keeping the point it was
// grabbed by under it; lifting deselects it (onDeselect), and a lift soon
// after the press with hardly any travel is also a tap (onTap, after
// onDeselect). Where areas overlap, the one latest in the tree is taken.
class Pickable : public Component {
public:
    enum class Area { RECT, CIRCLE };

    Area area = Area::RECT;
    Vec2 size{1, 1};
    float radius = 0.5f;
    Vec2 offset;  // the area's centre in the object's units
    bool draggable = true;
    float tapTime = 0.3f;  // seconds of real time
    float tapSlop = 24;    // overlay units of travel

    Event<> onSelect;
    Event<> onDeselect;
    Event<> onTap;

    bool IsSelected() const { return selected_; }
    bool Contains(Vec2 world) const;

    // The input router's side: a finger took it, moved, let go.
    void Grab(Vec2 world);
    void Drag(Vec2 world);
    void Drop(bool tap);

    void OnDisable() override { selected_ = false; }

private:
    bool selected_ = false;
    Vec2 grabOffset_;
};

}  // namespace cp
