#include "games/common/TablePieces.h"

#include "platform/core/Object.h"
#include "platform/draw/ShapeRenderer.h"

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

}  // namespace cp
