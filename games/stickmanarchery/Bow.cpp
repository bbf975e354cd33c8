/*
 * Picks a bow's picture and tint at random when it wakes; an empty list leaves that setting of the
 * renderer as it was.
 */
#include "games/stickmanarchery/Bow.h"

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/draw/ShapeRenderer.h"

namespace cp {

void Bow::Awake() {
    auto* sprite = GetComponent<ShapeRenderer>();
    if (!sprite) return;
    Random& rng = engine().random();
    if (!bows.empty()) sprite->picture = bows[size_t(rng.Range(0, int(bows.size())))];
    if (!colors.empty()) sprite->color = colors[size_t(rng.Range(0, int(colors.size())))];
}

}  // namespace cp
