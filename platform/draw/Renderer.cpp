/*
 * Wraps a subclass's Draw in its space and tint, then pops both so the next renderer starts from
 * the caller's state.
 */
#include "platform/draw/Renderer.h"

#include "platform/draw/DrawList.h"
#include "platform/core/Object.h"

namespace cp {

void Renderer::Render(DrawList& list) {
    list.PushTransform(DrawSpace());
    list.PushTint(color.WithAlpha(color.a * alpha));
    Draw(list);
    list.PopTint();
    list.PopTransform();
}

Affine Renderer::DrawSpace() const { return object().LocalToWorld(); }

}  // namespace cp
