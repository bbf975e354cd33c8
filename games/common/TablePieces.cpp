#include "games/common/TablePieces.h"

#include "platform/core/Object.h"
#include "platform/draw/Glow.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/draw/TrailRenderer.h"

namespace cp {

Object* TablePieces::Place(Object& parent, const std::string& name, Vec2 local, float degrees) {
    Object* o = parent.CreateChild(name);
    o->SetLocalPosition(local);
    o->SetLocalRotation(degrees);
    return o;
}

ShapeRenderer* TablePieces::Paint(Object& o, int layer, Picture picture) {
    auto* r = o.AddComponent<ShapeRenderer>();
    r->sortingLayer = layer;
    r->picture = std::move(picture);
    return r;
}

TrailRenderer* TablePieces::Trail(Object& o, int layer, float seconds, float width, Color color) {
    auto* trail = o.AddComponent<TrailRenderer>();
    trail->sortingLayer = layer;
    trail->time = seconds;
    trail->startWidth = width;
    trail->startColor = color;
    trail->endColor = color.WithAlpha(0);
    return trail;
}

Glow* TablePieces::Halo(Object& o, int layer, float radius, Color color) {
    auto* glow = o.AddComponent<Glow>();
    glow->sortingLayer = layer;
    glow->radius = radius;
    glow->color = color;
    return glow;
}

}  // namespace cp
