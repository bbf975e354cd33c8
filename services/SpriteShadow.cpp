/*
 * Builds a child object that repeats the caster's picture, then keeps it in step after each
 * frame's updates. Sorting and colour are copied once at start; position and picture are refreshed
 * later, and that stops when either renderer has gone.
 */
#include "services/SpriteShadow.h"

namespace cp {

void SpriteShadow::Start() {
    ShapeRenderer* caster = GetComponent<ShapeRenderer>();
    if (!caster) return;
    casterRenderer = caster;
    Object* shadow = object().CreateChild("Shadow");
    shadow->SetLocalRotation(0);
    shadow->SetLocalScale(1);
    auto* r = shadow->AddComponent<ShapeRenderer>();
    r->picture = caster->picture;
    r->sortingLayer = caster->sortingLayer;
    r->order = caster->order - 1;
    r->color = color;
    shadowObject = shadow;
    shadowRenderer = r;
    // Places the shadow at once, so it is not left at the child's starting position until the
    // first late update.
    LateUpdate();
}

void SpriteShadow::LateUpdate() {
    ShapeRenderer* caster = casterRenderer.Get();
    ShapeRenderer* shadow = shadowRenderer.Get();
    if (!caster || !shadow) return;
    shadow->object().SetPosition(object().Position() + offset);
    shadow->picture = caster->picture;
}

}  // namespace cp
