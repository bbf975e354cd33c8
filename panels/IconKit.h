#pragma once
#include "platform/base/Color.h"
#include "platform/base/Vec2.h"
#include "platform/draw/Picture.h"
#include "platform/draw/Shape.h"

namespace cp {

// Pieces the games' menu icons are drawn from, so every icon shares one look:
// shapes in a unit box, outlined in the menus' ink.
namespace IconKit {

inline const Color kWhite = Color::White();
inline const Color kInk = Color::Hex(0x1E2240);
inline const Color kBlue = Color::Hex(0x2F80ED), kRed = Color::Hex(0xEB5757), kYellow = Color::Hex(0xF2C94C),
                   kGreen = Color::Hex(0x27AE60), kOrange = Color::Hex(0xFF8A3D), kBrown = Color::Hex(0x9C6B3F),
                   kGrey = Color::Hex(0x8A93C0), kSky = Color::Hex(0x56CCF2), kPink = Color::Hex(0xF0609E);

Shape Out(Shape s);
Shape Stick(Vec2 a, Vec2 b, float thickness, Color c);
Picture Ball(Color c, float radius = 0.3f, Vec2 at = {});
Picture Tank(Color c, float turret);
Picture Stickman(Color c, Vec2 at);
Picture Add(Picture a, const Picture& b);

}  // namespace IconKit

}  // namespace cp
