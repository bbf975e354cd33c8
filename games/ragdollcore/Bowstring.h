#pragma once
#include <optional>

#include "platform/base/Vec2.h"

namespace cp {

class LineRenderer;

// A bowstring drawn as two lines, one from each tip of the bow: both meet at
// the nock while an arrow is drawn; otherwise the top one spans the bow and
// the bottom one has no length.
class Bowstring {
public:
    // Each line's first point is its own tip.
    static void Draw(LineRenderer* top, LineRenderer* bottom, Vec2 topTip, Vec2 bottomTip, std::optional<Vec2> nock);
};

}  // namespace cp
