/*
 * Fits an area of fixed aspect into the output and converts positions between world, overlay,
 * window and pixels. Letterbox sets the area, the ToPixel transforms build on it, and the window
 * conversions go through pixels with a transform or its inverse.
 */
#include "platform/draw/Viewport.h"

#include <cmath>

#include "platform/draw/Camera.h"
#include "platform/core/Object.h"

namespace cp {

Viewport Viewport::Letterbox(Vec2 output, float aspect) {
    Viewport v;
    v.output = output;
    // Whole pixels, so the bars' edges are crisp.
    if (output.x > output.y * aspect)
        v.size = {std::round(output.y * aspect), output.y};
    else
        v.size = {output.x, std::round(output.x / aspect)};
    // Rounding down keeps the corner on a whole pixel: a 1920 x 1201 output leaves 60 pixels above
    // the area and 61 below.
    v.origin = {std::floor((output.x - v.size.x) * 0.5f), std::floor((output.y - v.size.y) * 0.5f)};
    return v;
}

Affine Viewport::WorldToPixel(Vec2 centre, float orthographicSize, float rotationDegrees) const {
    // At size 5, a 1080 pixel high area gives 108 pixels per unit; a size of zero or less falls
    // back to 1.
    float ppu = orthographicSize > 0 ? size.y / (2 * orthographicSize) : 1;
    Vec2 mid = origin + size * 0.5f;
    // Pixels grow downwards: the world's y axis flips.
    Affine screen{ppu, 0, 0, -ppu, mid};
    // Applied right to left: the view's centre moves to the origin, its rotation is undone, then
    // units become pixels.
    return screen * Affine::TRS({}, -rotationDegrees, {1, 1}) * Affine::TRS(-centre, 0, {1, 1});
}

Affine Viewport::WorldToPixel(const Camera& camera) const {
    return WorldToPixel(camera.ViewCentre(), camera.orthographicSize, camera.object().Rotation());
}

Affine Viewport::OverlayToPixel() const {
    // Each axis on its own: whole-pixel areas are a hair off 16:9, and the edges must stay exact.
    return {size.x / kOverlayReference.x, 0, 0, -size.y / kOverlayReference.y, origin + size * 0.5f};
}

Vec2 Viewport::WindowToWorld(const Camera& camera, Vec2 window) const {
    return WorldToPixel(camera).Inverse().Apply(WindowToPixel(window));
}

Vec2 Viewport::WorldToWindow(const Camera& camera, Vec2 world) const {
    return PixelToWindow(WorldToPixel(camera).Apply(world));
}

Vec2 Viewport::WindowToOverlay(Vec2 window) const { return OverlayToPixel().Inverse().Apply(WindowToPixel(window)); }

Vec2 Viewport::OverlayToWindow(Vec2 overlay) const { return PixelToWindow(OverlayToPixel().Apply(overlay)); }

Vec2 Viewport::WorldHalfExtents(const Camera& camera) const {
    // An area without height takes the default aspect instead of dividing by zero.
    float aspect = size.y > 0 ? size.x / size.y : kAspect;
    return {camera.HalfWidth(aspect), camera.orthographicSize};
}

}  // namespace cp
