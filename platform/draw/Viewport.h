#pragma once
#include "platform/base/Affine.h"
#include "platform/base/Vec2.h"

namespace cp {

class Camera;

// Where the game's picture sits in the output: the largest 16:9 area that
// fits, centred, with bars on the other sides. Maps world units (through a
// camera), overlay units and window-normalised positions to output pixels.
//
// Overlay units: the reference resolution 1920 x 1080 over the game area,
// origin at its centre, y up. Window-normalised: 0..1 over the whole output,
// top-left origin (as input events report the pointer).
struct Viewport {
    static constexpr float kAspect = 16.0f / 9.0f;
    static constexpr Vec2 kOverlayReference{1920, 1080};

    Vec2 output;  // the whole output, pixels
    Vec2 origin;  // top-left corner of the game area, pixels
    Vec2 size;    // the game area, pixels

    static Viewport Letterbox(Vec2 output, float aspect = kAspect);

    // World units to pixels for a view centred on `centre`, `orthographicSize` units from centre to top edge.
    Affine WorldToPixel(Vec2 centre, float orthographicSize, float rotationDegrees = 0) const;
    Affine WorldToPixel(const Camera& camera) const;
    Affine OverlayToPixel() const;

    Vec2 WindowToPixel(Vec2 window) const { return {window.x * output.x, window.y * output.y}; }
    Vec2 PixelToWindow(Vec2 pixel) const {
        return {output.x > 0 ? pixel.x / output.x : 0, output.y > 0 ? pixel.y / output.y : 0};
    }
    Vec2 WindowToWorld(const Camera& camera, Vec2 window) const;
    Vec2 WorldToWindow(const Camera& camera, Vec2 world) const;
    Vec2 WindowToOverlay(Vec2 window) const;
    Vec2 OverlayToWindow(Vec2 overlay) const;
    // Half the visible width and height of the world through `camera`.
    Vec2 WorldHalfExtents(const Camera& camera) const;
};

}  // namespace cp
