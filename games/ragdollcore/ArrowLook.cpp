/*
 * Assembles an arrow's picture, trail and marker objects from two lengths measured from the local
 * origin, tip towards -x and tail towards +x. The returned pointers let the caller keep hold of
 * the parts, and the trail starts switched off.
 */
#include "games/ragdollcore/ArrowLook.h"

#include "games/common/TablePieces.h"
#include "platform/core/Object.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/draw/TrailRenderer.h"

namespace cp {

namespace {
const Color kShaft = Color::Hex(0x9C6B3F), kSteel = Color::Hex(0xD8DEF0), kSteelEdge = Color::Hex(0x8A93C0);
const Color kFletching = Color::Hex(0xEB5757);
constexpr float kTipLength = 0.1f;
constexpr int kInFront = 5;
}  // namespace

ArrowLook::Parts ArrowLook::Build(Object& root, Object& sprite, int layer, float tip, float tail) {
    Parts parts;
    // With tip 0.6 and tail 0.4 the shaft is 1.0 long and centred at -0.1, so it spans -0.6 to
    // 0.4. The steel overlaps it by 0.06, leaving no gap at the joint.
    Picture picture{Shape::Rect({tip + tail, 0.04f}, kShaft).At({(tail - tip) / 2, 0}),
                    Shape::Polygon({{-tip - kTipLength, 0}, {-tip + 0.06f, 0.07f}, {-tip + 0.06f, -0.07f}}, kSteel)
                        .Outline(kSteelEdge, 0.015f)};
    for (float side : {1.0f, -1.0f})
        picture.shapes.push_back(
            Shape::Polygon({{tail - 0.17f, 0}, {tail, 0.08f * side}, {tail + 0.035f, 0}}, kFletching));
    parts.art = TablePieces::Paint(sprite, layer, std::move(picture));
    parts.art->order = kInFront;
    parts.tail = TablePieces::Place(root, "Tail", {tail, 0});
    parts.trail = parts.tail->AddComponent<TrailRenderer>();
    // One layer lower, so the trail passes behind the arrow.
    parts.trail->sortingLayer = layer - 1;
    parts.trail->time = 0.25f;
    parts.trail->startWidth = 0.06f;
    parts.trail->startColor = Color::White().WithAlpha(0.5f);
    parts.trail->endColor = Color::White().WithAlpha(0);
    parts.trail->emitting = false;
    parts.head = TablePieces::Place(root, "Head", {-tip - kTipLength, 0});
    return parts;
}

}  // namespace cp
