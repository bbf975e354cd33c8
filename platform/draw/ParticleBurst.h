#pragma once
#include <vector>

#include "platform/draw/Picture.h"
#include "platform/draw/Renderer.h"

namespace cp {

// A short burst of shapes flying out from the object, growing and fading
// over their life; once, or again every `interval` while `loop` is on.
// Particles live in world space, so moving the object does not drag them.
class ParticleBurst : public Renderer {
public:
    Picture picture{Shape::Circle(0.12f, Color::White())};
    int count = 12;
    float lifetime = 0.35f;
    float speedMin = 1.5f, speedMax = 4;
    float direction = 90;  // centre of the spread, degrees
    float spread = 360;
    float startScale = 0.4f, endScale = 1.2f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    float drag = 3;     // slows the particles, per second
    float gravity = 0;  // world units per second squared, downwards
    float spin = 180;   // the most degrees per second a particle turns, either way
    bool loop = false;
    float interval = 0.5f;
    bool playOnStart = true;
    bool destroyWhenDone = false;

    void Play();
    // Ends a loop; particles in flight finish their life.
    void Stop() { playing_ = false; }
    void Clear() { particles_.clear(); }
    // Some particle is still flying (or a loop is running).
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    size_t ParticleCount() const { return particles_.size(); }

    void Start() override;
    void Update() override;

protected:
    void Draw(DrawList& list) override;
    Affine DrawSpace() const override { return {}; }

private:
    struct Particle {
        Vec2 pos, vel;
        float age, rotation, spin;
    };
    void Emit();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool played_ = false;
    float untilNext_ = 0;
};

}  // namespace cp
