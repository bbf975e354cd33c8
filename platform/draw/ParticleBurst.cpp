/*
 * Simulates and draws short-lived particles. Play emits a batch at the object's position; Update
 * then ages and moves the particles, drops the expired ones and, while looping, emits again. Draw
 * only reads that state, placing the shared picture once per particle.
 */
#include "platform/draw/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "platform/time/Clock.h"
#include "platform/draw/DrawList.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace cp {

void ParticleBurst::Start() {
    if (playOnStart) Play();
}

void ParticleBurst::Play() {
    playing_ = loop;
    played_ = true;
    untilNext_ = interval;
    Emit();
}

void ParticleBurst::Emit() {
    Random& rng = engine().random();
    Vec2 origin = object().Position();
    for (int i = 0; i < count; ++i) {
        float angle = direction + rng.Range(-spread * 0.5f, spread * 0.5f);
        particles_.push_back({origin, Vec2::FromAngle(angle) * rng.Range(speedMin, speedMax), 0,
                              rng.Range(0.0f, 360.0f), rng.Range(-spin, spin)});
    }
}

void ParticleBurst::Update() {
    float dt = this->time().deltaTime;
    // Exponential decay makes the drag independent of frame rate: two half steps slow a particle
    // as much as one whole step.
    float slow = std::exp(-drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.vel = p.vel * slow + Vec2{0, -gravity * dt};
        p.pos += p.vel * dt;
        p.rotation += p.spin * dt;
    }
    // Expired particles go before the next batch comes, so new ones are first drawn at age 0.
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
    if (playing_ && (untilNext_ -= dt) <= 0) {
        // Adding keeps the overshoot: at -0.02 with an interval of 0.5, the next batch is due in
        // 0.48.
        untilNext_ += interval;
        Emit();
    }
    // Without `played_`, a burst still waiting for Play would destroy its object at once.
    if (destroyWhenDone && played_ && !IsAlive()) object().Destroy();
}

void ParticleBurst::Draw(DrawList& list) {
    for (const Particle& p : particles_) {
        float t = std::clamp(p.age / lifetime, 0.0f, 1.0f);
        // Quick to grow and slow to settle; bright for most of the life, then gone.
        float grow = 1 - (1 - t) * (1 - t);
        float scale = startScale + (endScale - startScale) * grow;
        list.PushTransform(Affine::TRS(p.pos, p.rotation, {scale, scale}));
        // Halfway through life the growth is 0.75 done but the colour change only 0.25.
        list.PushTint(Color::Lerp(startColor, endColor, t * t));
        picture.Draw(list);
        list.PopTint();
        list.PopTransform();
    }
}

}  // namespace cp
