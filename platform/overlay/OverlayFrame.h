#pragma once
#include "platform/base/Affine.h"
#include "platform/base/Vec2.h"

namespace cp {

class Object;

// Where an overlay element is: its rectangle in its own space (origin at the
// pivot, axes turned and scaled with the object) and the map from that space
// to overlay units (1920 x 1080 over the game area, origin at the centre, y up).
struct OverlayFrame {
    Affine toOverlay;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};

    // The whole overlay: what a canvas is.
    static OverlayFrame Root();
    // The frame of any object under a canvas, walking up to it.
    static OverlayFrame Of(const Object& object);
    // The frame of a child laid out in this one (by its RectTransform; without
    // one it is a point at this frame's centre, moved by its local position).
    OverlayFrame Child(const Object& child) const;

    Vec2 Min() const { return {-pivot.x * size.x, -pivot.y * size.y}; }
    Vec2 Max() const { return Min() + size; }
    Vec2 LocalCentre() const { return Min() + size * 0.5f; }
    Vec2 Centre() const { return toOverlay.Apply(LocalCentre()); }
    float Rotation() const { return toOverlay.RotationDegrees(); }

    Vec2 ToLocal(Vec2 overlay) const;
    // Whether an overlay point lies on the rectangle, however it is turned or
    // scaled; a frame scaled to nothing contains nothing.
    bool Contains(Vec2 overlay) const;
    // Directions between the frame's axes and the overlay's, unscaled: a
    // unit step along the local x axis stays a unit step.
    Vec2 DirectionToOverlay(Vec2 local) const;
    Vec2 DirectionToLocal(Vec2 overlay) const;
    // The same rectangle scaled about its centre (a pressed button's look).
    OverlayFrame ScaledAboutCentre(float s) const;
};

}  // namespace cp
