#pragma once
#include <vector>

#include "platform/draw/Shape.h"

namespace cp {

class DrawList;

// A picture drawn from shapes, back to front: what a sprite is in this game.
struct Picture {
    std::vector<Shape> shapes;

    Picture() = default;
    Picture(std::initializer_list<Shape> s) : shapes(s) {}

    bool Empty() const { return shapes.empty(); }
    void Draw(DrawList& list) const;
    // Every shape flat in one colour: the picture's shadow.
    void DrawSilhouette(DrawList& list, Color color) const;
};

}  // namespace cp
