#pragma once
#include <vector>

#include "platform/base/Color.h"
#include "platform/overlay/OverlayFrame.h"

namespace cp {

class Canvas;
class Control;
class Object;
class Scene;

// One element of the overlay as laid out this moment: its frame for hit
// tests, the frame it is drawn in (a pressed button shrinks, children too)
// and the tint its ancestors' looks hand down.
struct OverlayItem {
    Object* object;
    OverlayFrame layout;
    OverlayFrame look;
    Color tint;
};

// The overlay flattened in drawing order: canvases bottom first, in each the
// canvas object, then every active descendant, parents before children. The
// last item under a point is the topmost, and the one a finger lands on.
class OverlayTree {
public:
    struct Hit {
        Control* control = nullptr;  // the control the finger belongs to, if any
        bool caught = false;         // something on the overlay took the finger
    };

    static std::vector<OverlayItem> Collect(Scene& scene);
    static Hit HitTest(const std::vector<OverlayItem>& items, Vec2 overlay);

private:
    static void Collect(Canvas& canvas, std::vector<OverlayItem>& out);
    static void Walk(Object& parent, const OverlayItem& at, std::vector<OverlayItem>& out);
};

}  // namespace cp
