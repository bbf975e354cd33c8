/*
 * Carries an arrow from the string to whatever stops it. Init ties it to the bow, Shoot frees it
 * and lets the spring throw it, and FixedUpdate notices the end of the throw and then keeps it
 * pointing along its flight. OnTriggerEnter decides between sticking in the arena, hitting an
 * opponent and flying on. The shooter's seat and team are copied at Init, so a hit is judged and
 * credited by those copies.
 */
#include "games/stickmanarchery/Arrow.h"

#include <cmath>

#include "games/common/SideViewArena.h"
#include "games/stickmanarchery/Archers.h"
#include "games/stickmanarchery/DamageHandler.h"
#include "games/stickmanarchery/StickmanArcheryGameMaster.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace cp::StickmanArchery {

namespace {
constexpr int kBehindBody = -2;
}

void Arrow::Awake() {
    if (!rb) rb = GetComponent<Rigidbody>();
    if (!spring) spring = GetComponent<SpringJoint>();
}

void Arrow::Init(Object& bow, Archers& shooter) {
    parentPlayer = &shooter;
    shooterPlayer = shooter.player;
    shooterTeam = shooter.team;
    object().SetPosition(bow.Position());
    if (Rigidbody* body = rb.Get(); body && shooter.OnCeiling()) body->SetGravityScale(-body->GravityScale());
    // The spring is joined to the bow here, but pulls once Shoot enables it.
    if (SpringJoint* s = spring.Get()) {
        s->SetConnectedBody(bow.GetComponent<Rigidbody>());
        s->SetConnectedAnchor({0, 0});
    }
}

Vec2 Arrow::GetTailPosition() const {
    Object* t = tail.Get();
    return t ? t->Position() : Vec2{};
}

void Arrow::Shoot() {
    SpringJoint* s = spring.Get();
    Rigidbody* body = rb.Get();
    if (isShooted || !s || !body) return;
    Archers* shooter = parentPlayer.Get();
    if (!shooter) return;
    // Free of the bow, under the game; drawn the right way up for its side.
    object().SetParent(shooter->object().Parent());
    if (Object* look = sprite.Get()) {
        Vec2 scale = look->LocalScale();
        // Taking the absolute value first keeps a scale that is already negative from being
        // flipped back.
        look->SetLocalScale({std::abs(scale.x), shooter->OnCeiling() ? -std::abs(scale.y) : std::abs(scale.y)});
    }
    isShooted = true;
    s->SetEnabled(true);
    body->SetType(BodyType::DYNAMIC);
    float shooterGravity = shooter->rbBody ? shooter->rbBody->GravityScale() : 1;
    float g = std::abs(body->GravityScale());
    // The size comes from the arrow and the sign from the shooter's body, so the flip made in Init
    // is not applied twice.
    body->SetGravityScale(shooterGravity <= 0 ? -g : g);
    delayExecuter.Execute(kLifeAfterShot, [this](const DelayExecuter::Parameters&) { object().Destroy(); });
    // Harmless until it is kSafeDistance from this point; FixedUpdate does the measuring.
    canDamage = false;
    beforeShootPos = object().Position();
    StartTrail();
}

void Arrow::FixedUpdate() {
    Rigidbody* body = rb.Get();
    if (!body || IsStuck()) return;
    if (SpringJoint* s = spring.Get()) {
        Vec2 v = body->Velocity();
        // The spring has thrown it once the arrow starts to slow: from here it flies free.
        if (isShooted && v.SqrLength() < prevVelocity.SqrLength()) {
            scene().Destroy(s);
            spring.Reset();
            body->SetVelocity(prevVelocity);
            for (Collider* c : object().GetComponentsInChildren<Collider>(true)) c->SetEnabled(true);
        }
        prevVelocity = body->Velocity();
    }
    if (!isShooted) return;
    FaceVelocity(1);
    if (Vec2::Distance(object().Position(), beforeShootPos) > kSafeDistance) canDamage = true;
}

void Arrow::OnTriggerEnter(const Contact& contact) {
    if (!isShooted || IsStuck() || !contact.other) return;
    Object& other = *contact.other;
    auto* part = other.GetComponent<DamageHandler>();
    if (!part) {
        // The arena keeps what hits it; nothing else stops an arrow.
        if (other.tag == SideViewArena::kGroundTag || other.name == "Left" || other.name == "Right") StickInto(other);
        return;
    }
    Archers* target = part->parrentPlayer.Get();
    // A team-mate's body or one met too early is ignored, and the arrow flies on.
    if (!canDamage || !target || !parentPlayer || target->team == shooterTeam) return;
    Hit(other);
}

void Arrow::Hit(Object& struck) {
    if (Object* s = sprite.Get())
        if (auto* art = s->GetComponent<ShapeRenderer>()) art->order = kBehindBody;
    // A head hit needs the ray's agreement to do damage; without it the arrow still sticks.
    bool counts = struck.name != "Head" || HeadHitConfirmed();
    auto* part = struck.GetComponent<DamageHandler>();
    if (counts && part) part->TakeDamage(damage, shooterPlayer);
    canDamage = false;
    RemoveTrail();
    StickInto(struck);
    if (auto* game = StickmanArcheryGameMaster::Instance) {
        Random& rng = engine().random();
        game->audio().PlaySound("hitted", rng.Range(0.8f, 1.2f), rng.Range(0.5f, 0.8f));
    }
}

bool Arrow::HeadHitConfirmed() const {
    Object* tip = head.Get();
    if (!tip) return false;
    // From tail to tip, so the short ray looks ahead along the shaft.
    Vec2 dir = tip->Position() - GetTailPosition();
    return bool(scene().physics().RayCast(tip->Position(), dir, kHeadRay));
}

}  // namespace cp::StickmanArchery
