/*
 * Builds a frame by recursion: Of climbs to a canvas or a parentless object, starts from the root
 * frame there, and applies Child on the way back down. Child resolves the anchors against the
 * parent's rectangle, then composes the placement onto the parent's map. Points go through the
 * full map, directions through its unscaled part.
 */
#include "platform/overlay/OverlayFrame.h"

#include <cmath>

#include "platform/overlay/Canvas.h"
#include "platform/core/Object.h"
#include "platform/overlay/RectTransform.h"

namespace cp {

namespace {

// Linear part with unit columns: the frame's turn (and mirror) without its scale.
Affine Unscaled(const Affine& m) {
    float sx = Vec2{m.a, m.b}.Length(), sy = Vec2{m.c, m.d}.Length();
    // An axis scaled to nothing has no direction and would divide by zero.
    if (sx <= 0 || sy <= 0) return {};
    return {m.a / sx, m.b / sx, m.c / sy, m.d / sy, {}};
}

}  // namespace

OverlayFrame OverlayFrame::Root() { return {Affine{}, Canvas::kReferenceResolution, {0.5f, 0.5f}}; }

OverlayFrame OverlayFrame::Of(const Object& object) {
    if (object.GetComponent<Canvas>() || !object.Parent()) return Root();
    return Of(*object.Parent()).Child(object);
}

OverlayFrame OverlayFrame::Child(const Object& child) const {
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, childPivot{0.5f, 0.5f}, sizeDelta;
    if (auto* rt = child.GetComponent<RectTransform>()) {
        anchorMin = rt->anchorMin;
        anchorMax = rt->anchorMax;
        childPivot = rt->pivot;
        sizeDelta = rt->sizeDelta;
    }
    Vec2 lo = Min() + Vec2::Scale(anchorMin, size), hi = Min() + Vec2::Scale(anchorMax, size);
    Vec2 anchorBox = hi - lo;
    // In a 200-wide parent with a centred pivot, anchors 0 and 1 give lo -100 and hi 100; a child
    // pivot of 0.5 then rests at 0, and a sizeDelta of -20 leaves a width of 180.
    Vec2 reference = lo + Vec2::Scale(anchorBox, childPivot);
    const Transform& local = child.Local();
    Affine placed = Affine::TRS(reference + local.position, local.rotation, local.scale);
    return {toOverlay * placed, anchorBox + sizeDelta, childPivot};
}

Vec2 OverlayFrame::ToLocal(Vec2 overlay) const { return toOverlay.Inverse().Apply(overlay); }

bool OverlayFrame::Contains(Vec2 overlay) const {
    float det = toOverlay.a * toOverlay.d - toOverlay.b * toOverlay.c;
    if (std::abs(det) < 1e-9f) return false;
    Vec2 p = ToLocal(overlay), lo = Min(), hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

Vec2 OverlayFrame::DirectionToOverlay(Vec2 local) const { return Unscaled(toOverlay).ApplyVector(local); }

Vec2 OverlayFrame::DirectionToLocal(Vec2 overlay) const {
    return Unscaled(toOverlay).Inverse().ApplyVector(overlay);
}

OverlayFrame OverlayFrame::ScaledAboutCentre(float s) const {
    Vec2 c = LocalCentre();
    // The rightmost factor applies first: the centre moves to the origin, is scaled there, and
    // moves back.
    Affine about = Affine::TRS(c, 0, {s, s}) * Affine::TRS(-c, 0, {1, 1});
    return {toOverlay * about, size, pivot};
}

}  // namespace cp
