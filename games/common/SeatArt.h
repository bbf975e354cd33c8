#pragma once
#include "platform/base/Color.h"
#include "platform/draw/Picture.h"
#include "platform/draw/Shape.h"
#include "platform/base/Vec2.h"

namespace cp {

// World pictures in the seats' colours, each carrying the seat's mark, so a
// piece on the table says whose it is without relying on colour alone.
class SeatArt {
public:
    static constexpr float kOutline = 0.06f;

    // The seat's mark (circle, triangle, square, diamond) reaching about `radius` from its centre.
    static Shape Mark(int seat, float radius, Color fill, Color outline);
    // A long paddle lying along x: a capsule in the seat's colour with its mark in the middle.
    static Picture Bar(int seat, Vec2 size);
    // A round mallet seen from above: rim, dome and the mark on top.
    static Picture Mallet(int seat, float radius);
};

}  // namespace cp
