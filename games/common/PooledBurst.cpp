/*
 * Assembles a hit effect from a ring and sparks and replays it on each reuse. Build returns a
 * recipe that fills an object, and OnEnable restarts the visuals when that object is switched on.
 * One lifetime drives the sparks, the ring's tweens and AutoDestroy, so the parts end together.
 */
#include "games/common/PooledBurst.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/draw/ParticleBurst.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/tween/TweenManager.h"
#include "services/AutoDestroy.h"

namespace cp {

namespace {
constexpr float kLife = 0.35f;
}

Template PooledBurst::Build(float size, int layer, Color spark) {
    return [size, layer, spark](Object& root) {
        root.name = "HitEffect";
        auto* ring = root.AddComponent<ShapeRenderer>();
        ring->sortingLayer = layer;
        ring->SetShape(Shape::Ring(0.5f * size, 0.38f * size, spark));
        auto* sparks = root.AddComponent<ParticleBurst>();
        sparks->sortingLayer = layer;
        sparks->picture = Picture{Shape::Star(4, 0.2f * size, 0.07f * size, spark)};
        sparks->count = 8;
        sparks->lifetime = kLife;
        sparks->speedMin = 1.5f * size;
        sparks->speedMax = 5 * size;
        sparks->startColor = Color::White();
        sparks->endColor = Color::White().WithAlpha(0);
        root.AddComponent<PooledBurst>();
        root.AddComponent<AutoDestroy>()->lifeTime = kLife;
    };
}

// OnEnable does not reset the colour, so a tint stays through later reuses until it is set again.
void PooledBurst::SetTint(Color tint) {
    for (Renderer* r : object().GetComponents<Renderer>()) r->color = tint;
}

void PooledBurst::OnEnable() {
    // The burst plays by itself the first time; taken again from the pool it plays anew.
    if (shown_)
        for (auto* burst : object().GetComponents<ParticleBurst>()) {
            burst->Clear();
            burst->Play();
        }
    shown_ = true;
    // A finished run leaves the ring at alpha 0 and scale 1, so both return to their starting
    // values first.
    if (auto* ring = GetComponent<ShapeRenderer>()) {
        ring->alpha = 1;
        object().SetLocalScale(0.4f);
        TweenManager& tweens = scene().tweens();
        tweens.Scale(&object(), 1.0f, kLife).SetEase(Ease::OUT_QUAD);
        // The handle yields null once the ring is gone, so a late step does nothing.
        tweens.Float(ring, 1, 0, kLife, [r = Handle<ShapeRenderer>(ring)](float a) {
            if (ShapeRenderer* s = r.Get()) s->alpha = a;
        });
    }
}

}  // namespace cp
