/*
 * Builds a child trigger whose ScreenBorder is told the edge, and shifts only the collider
 * outwards, not the object.
 */
#include "games/flapcore/KillLine.h"

#include "platform/core/Object.h"
#include "platform/physics/BoxCollider.h"

namespace cp {

Object* KillLine::Build(Object& parent, const std::string& name, ScreenBorder::Position edge, float length) {
    using P = ScreenBorder::Position;
    Object* line = parent.CreateChild(name);
    auto* border = line->AddComponent<ScreenBorder>();
    border->position = edge;
    // The side edges run vertically, so there the length goes on y and the thickness on x.
    bool across = edge == P::LEFT || edge == P::RIGHT;
    auto* area = line->AddComponent<BoxCollider>(across ? Vec2{kThickness, length} : Vec2{length, kThickness});
    area->SetTrigger(true);
    // Outwards from the edge by half its thickness.
    float out = kThickness / 2;
    // With thickness 1, the TOP box is centred 0.5 above its object.
    switch (edge) {
        case P::TOP: area->SetOffset({0, out}); break;
        case P::RIGHT: area->SetOffset({out, 0}); break;
        case P::BOTTOM: area->SetOffset({0, -out}); break;
        case P::LEFT: area->SetOffset({-out, 0}); break;
    }
    return line;
}

}  // namespace cp
