// Cost of physics in an engine frame against Box2D stepping the same bodies alone.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/engine/StandardEngine.h"
#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Scene.h"

using namespace cp;

namespace {

constexpr float kStep = 0.02f;
constexpr float kHalf = 7;  // inner half-size of the walled box
constexpr float kRadius = 0.2f;
constexpr float kBoxSide = 0.35f;
constexpr int kWarmUpSteps = 50;

// 200 bodies, circles and boxes in turn, on a grid, flying about without
// gravity or losses so that they keep colliding and never sleep.
struct BodySpec {
    Vec2 position;
    Vec2 velocity;
    bool circle;
};

std::vector<BodySpec> Bodies() {
    std::vector<BodySpec> out;
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24) * 6 - 3;  // -3 .. 3 m/s
    };
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 20; ++col)
            out.push_back({{-6.5f + 0.68f * float(col), -6 + 1.2f * float(row)}, {next(), next()}, (row + col) % 2 == 0});
    return out;
}

struct WallSpec {
    Vec2 centre;
    Vec2 size;
};

const WallSpec kWalls[] = {{{-kHalf - 0.5f, 0}, {1, 2 * kHalf + 2}},
                           {{kHalf + 0.5f, 0}, {1, 2 * kHalf + 2}},
                           {{0, -kHalf - 0.5f}, {2 * kHalf + 2, 1}},
                           {{0, kHalf + 0.5f}, {2 * kHalf + 2, 1}}};

// What a game puts on a ball: a speed cap every step and an ear for hits.
class Bumper : public Component {
public:
    int hits = 0;
    void FixedUpdate() override {
        Vec2 v = body_->Velocity();
        if (v.SqrLength() > 100) body_->SetVelocity(v.Normalized() * 10);
    }
    void Update() override { benchmark::DoNotOptimize(hits); }
    void Start() override { body_ = GetComponent<Rigidbody>(); }
    void OnCollisionEnter(const Contact&) override { ++hits; }

private:
    Rigidbody* body_ = nullptr;
};

std::vector<Bumper*> BuildScene(Scene& scene) {
    std::vector<Bumper*> bumpers;
    scene.physics().SetGravity({0, 0});
    const PhysicsMaterial bouncy{0, 1};
    for (const WallSpec& w : kWalls) {
        Object* wall = scene.CreateObject("Wall");
        wall->SetPosition(w.centre);
        wall->AddComponent<BoxCollider>(w.size)->SetMaterial(bouncy);
    }
    for (const BodySpec& b : Bodies()) {
        Object* o = scene.CreateObject(b.circle ? "Ball" : "Crate");
        o->SetPosition(b.position);
        auto* rb = o->AddComponent<Rigidbody>();
        Collider* shape = b.circle ? static_cast<Collider*>(o->AddComponent<CircleCollider>(kRadius))
                                   : o->AddComponent<BoxCollider>(Vec2{kBoxSide, kBoxSide});
        shape->SetMaterial(bouncy);
        rb->SetVelocity(b.velocity);
        bumpers.push_back(o->AddComponent<Bumper>());
    }
    return bumpers;
}

void BuildWorld(b2World& world) {
    b2FixtureDef fixture;
    fixture.friction = 0;
    fixture.restitution = 1;
    fixture.density = 1;
    for (const WallSpec& w : kWalls) {
        b2BodyDef def;
        def.position.Set(w.centre.x, w.centre.y);
        b2PolygonShape box;
        box.SetAsBox(w.size.x / 2, w.size.y / 2);
        fixture.shape = &box;
        world.CreateBody(&def)->CreateFixture(&fixture);
    }
    for (const BodySpec& b : Bodies()) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(b.position.x, b.position.y);
        def.linearVelocity.Set(b.velocity.x, b.velocity.y);
        def.angularDamping = 0.05f;  // the engine's default angular drag
        b2CircleShape circle;
        circle.m_radius = kRadius;
        b2PolygonShape box;
        box.SetAsBox(kBoxSide / 2, kBoxSide / 2);
        fixture.shape = b.circle ? static_cast<b2Shape*>(&circle) : &box;
        world.CreateBody(&def)->CreateFixture(&fixture);
    }
}

void EngineFrame(benchmark::State& state) {
    StandardEngine engine;
    std::vector<Bumper*> bumpers = BuildScene(engine.scene());
    for (int i = 0; i < kWarmUpSteps; ++i) engine.Tick(kStep);
    for (auto _ : state) engine.Tick(kStep);
    int hits = 0;
    for (Bumper* b : bumpers) hits += b->hits;
    state.counters["hits/step"] = double(hits) / double(state.iterations() + kWarmUpSteps);
}

void EnginePhysicsStep(benchmark::State& state) {
    StandardEngine engine;
    BuildScene(engine.scene());
    for (int i = 0; i < kWarmUpSteps; ++i) engine.Tick(kStep);
    for (auto _ : state) engine.scene().physics().Step(kStep);
}

void BareBox2DStep(benchmark::State& state) {
    b2World world(b2Vec2(0, 0));
    BuildWorld(world);
    for (int i = 0; i < kWarmUpSteps; ++i) world.Step(kStep, 8, 3);
    for (auto _ : state) world.Step(kStep, 8, 3);
}

}  // namespace

// One frame of the engine: Start, FixedUpdate, the physics step with its
// contacts, Update, timers, LateUpdate.
BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);
// The engine's physics step alone: pose sync both ways and contact delivery.
BENCHMARK(EnginePhysicsStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareBox2DStep)->Unit(benchmark::kMicrosecond);
