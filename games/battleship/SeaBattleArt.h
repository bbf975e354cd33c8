#pragma once
#include "platform/base/Vec2.h"
#include "platform/draw/Picture.h"

namespace cp {

class Object;

// The sea battle's pictures, in world units.
namespace SeaBattleArt {

// A map's sea: the frame, the water and the cell lines, centred on the origin.
Picture Sea(int cells, float cellSize);
// A ship lying along +x whose pivot is the centre of part `pivot` of `length`.
Picture Hull(int seat, int length, int pivot, float cellSize);
Picture Miss(float cellSize);
Picture Hit(float cellSize);
// The frame round the map under fire.
Picture ActiveFrame(float side);
// A strip over one row or column while aiming; stretched over the grid when shown.
Picture AimStrip();
// The burst of a hit, short and gone.
void SmallExplosion(Object& root);

}  // namespace SeaBattleArt

}  // namespace cp
