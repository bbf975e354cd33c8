/*
 * Builds the blast template and restarts its animation whenever a pooled copy is enabled. Spawn
 * takes a copy from the scene's pool and scales it, OnEnable restarts the particle bursts on a
 * reused copy, and Replay resets and tweens the flash and ring. The children are found by type or
 * by the name Build gave them, so Build and Replay must agree.
 */
#include "games/tankcore/TankExplosion.h"

#include "platform/draw/Glow.h"
#include "platform/core/Object.h"
#include "platform/core/ObjectPool.h"
#include "platform/draw/ParticleBurst.h"
#include "platform/core/Scene.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/tween/TweenManager.h"
#include "services/AutoDestroy.h"

namespace cp {

namespace {

constexpr int kEffectLayer = 6;
const Color kFlame = Color::Hex(0xFFB347);
const Color kSpark = Color::Hex(0xFFE69A);
const Color kSmoke = Color::Hex(0x8A8FA8);

}  // namespace

Object* TankExplosion::Spawn(Scene& scene, const std::string& key, const Template& prefab, Object* parent, Vec2 at,
                             Vec2 scale) {
    if (!prefab) return nullptr;
    Object* blast = scene.pool().Get(key, prefab, parent, at, 0);
    // Set on each take, since a reused blast may still carry the scale of its last use.
    blast->SetLocalScale(scale);
    return blast;
}

Template TankExplosion::Build(float size) {
    return [size](Object& root) {
        root.name = "Explosion";
        auto* flash = root.AddComponent<Glow>();
        flash->sortingLayer = kEffectLayer;
        flash->radius = 1.6f * size;
        flash->color = kFlame.WithAlpha(0.7f);

        Object* ring = root.CreateChild("Ring");
        auto* ringShape = ring->AddComponent<ShapeRenderer>();
        ringShape->sortingLayer = kEffectLayer;
        ringShape->SetShape(Shape::Ring(0.5f * size, 0.42f * size, kSpark));

        auto* sparks = root.CreateChild("Sparks")->AddComponent<ParticleBurst>();
        sparks->sortingLayer = kEffectLayer;
        sparks->picture = Picture{Shape::Star(4, 0.14f * size, 0.05f * size, kSpark)};
        // The count grows with size from a base of 6: size 1 gives 16 sparks, size 0.5 gives 11.
        sparks->count = int(6 + 10 * size);
        sparks->lifetime = 0.4f;
        sparks->speedMin = 1.5f * size;
        sparks->speedMax = 4.5f * size;
        sparks->startColor = Color::White();
        sparks->endColor = Color::Hex(0xEB5757, 0);

        auto* smoke = root.CreateChild("Smoke")->AddComponent<ParticleBurst>();
        // One layer below the flash, ring and sparks, so the smoke stays behind them.
        smoke->sortingLayer = kEffectLayer - 1;
        smoke->picture = Picture{Shape::Circle(0.22f * size, kSmoke)};
        smoke->count = int(3 + 6 * size);
        smoke->lifetime = 0.5f;
        smoke->speedMin = 0.4f * size;
        smoke->speedMax = 1.4f * size;
        smoke->startScale = 0.6f;
        smoke->endScale = 1.6f;
        smoke->startColor = kSmoke.WithAlpha(0.7f);
        smoke->endColor = kSmoke.WithAlpha(0);

        root.AddComponent<TankExplosion>();
        // Must outlast the longest part: the smoke lives 0.5 seconds and the flash 0.35, so 0.6
        // lets both finish.
        root.AddComponent<AutoDestroy>()->lifeTime = 0.6f;
    };
}

void TankExplosion::OnEnable() {
    // The bursts play by themselves the first time; a blast taken again from the pool replays them.
    if (shown_) {
        for (auto* burst : object().GetComponentsInChildren<ParticleBurst>()) {
            burst->Clear();
            burst->Play();
        }
    }
    shown_ = true;
    Replay();
}

// Old tweens are killed first, or one left from an earlier play would keep writing the same alpha
// or scale. The start values are then put back, because a finished play leaves alpha at 0 and the
// ring at scale 1.6.
void TankExplosion::Replay() {
    TweenManager& tweens = scene().tweens();
    if (auto* flash = GetComponent<Glow>()) {
        tweens.KillAll(&object());
        flash->alpha = 1;
        tweens.Float(flash, 1, 0, flashTime, [flash](float a) { flash->alpha = a; });
    }
    // The name must match the child created in Build; without it only the flash replays.
    if (Object* ring = object().FindChild("Ring")) {
        tweens.KillAll(ring);
        ring->SetLocalScale(0.2f);
        tweens.Scale(ring, 1.6f, flashTime).SetEase(Ease::OUT_QUAD);
        if (auto* shape = ring->GetComponent<ShapeRenderer>()) {
            shape->alpha = 1;
            tweens.Float(shape, 1, 0, flashTime, [shape](float a) { shape->alpha = a; });
        }
    }
}

}  // namespace cp
