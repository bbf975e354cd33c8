/*
 * Draws the shadow's silhouette first, so the picture then covers all of it but the part that
 * sticks out.
 */
#include "platform/draw/ShapeRenderer.h"

#include "platform/draw/DrawList.h"
#include "platform/core/Object.h"

namespace cp {

void ShapeRenderer::Draw(DrawList& list) {
    if (shadow) {
        // Taken into the object's frame, where the picture is drawn too.
        Vec2 local = object().WorldToLocal().ApplyVector(shadowOffset);
        float feather = list.SetFeather(shadowSoftness);
        list.PushTransform(Affine::TRS(local, 0, {1, 1}));
        picture.DrawSilhouette(list, shadowColor);
        list.PopTransform();
        list.SetFeather(feather);
    }
    picture.Draw(list);
}

}  // namespace cp
