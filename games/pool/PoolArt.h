#pragma once
#include <vector>

#include "platform/base/Vec2.h"
#include "platform/draw/Picture.h"

namespace cp {

// The pool table's pictures, in world units.
namespace PoolArt {

// The rail and the cloth, `half` the cloth's inner half size, `depth` the cushions'.
Picture Table(Vec2 half, float depth);
// A cushion: its outline on the cloth, with a lit lip along the playing edge `a`-`b`.
Picture Cushion(const std::vector<Vec2>& outline, Vec2 a, Vec2 b);
Picture Pocket(float radius);
// The balls: a group's in its seat's colour and mark, the black, the white.
Picture GroupBall(int seat, float radius);
Picture BlackBall(float radius);
Picture WhiteBall(float radius);
Picture BallShadow(float radius);
// The ring round the white ball while a shot may be played; white, tinted by whose turn it is.
Picture Ring();
// Drawn at the white ball turned towards the finger: an arrow the way the ball will go.
Picture AimArrow(float radius);
// The pull from the ball to the finger, half a unit long before it is stretched.
Picture PullBar();

}  // namespace PoolArt

}  // namespace cp
