#pragma once
#include "platform/draw/Picture.h"

namespace cp {

class Object;
class ShapeRenderer;

// How the tanks are drawn: a hull in light greys that the seat's colour tints
// (so a wreck turns black by tinting it so), dark tracks, the seat's mark on
// the turret, and the lights a tank carries.
class TankLook {
public:
    enum class Build { TRACKED, ROUND };

    static constexpr int kTankLayer = 2;

    // Draws the tank under `body`, facing +x; returns the hull's renderer.
    static ShapeRenderer* BuildBody(Object& body, int seat, Build build);
    // Headlights and a glow of the seat's colour on the floor, removed when the tank dies.
    static void AddLights(Object& tank, int seat);
    // The seat's mark (circle, triangle, square, diamond) as a world shape.
    static Shape Mark(int seat, float radius, Color fill);
};

}  // namespace cp
