/*
 * Turns a nocked arrow into a flying body and settles what it hits. Loose adds the body, wakes the
 * colliders and sets isShooted; from then until isDisable is set, triggers count. The arena or a
 * rival archer ends the flight, and a rival also takes damage and bleeds through a timed routine.
 */
#include "games/funbowman/Arrow.h"

#include "games/common/SideViewArena.h"
#include "games/funbowman/FunBowManGameMaster.h"
#include "games/funbowman/SwingArcher.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "services/AutoDestroy.h"

namespace cp::FunBowMan {

void Arrow::Loose(SwingArcher& shooter, Vec2 impulse, float gravityScale, float life) {
    auto* body = object().AddComponent<Rigidbody>(BodyType::DYNAMIC);
    body->SetMass(1);
    body->SetGravityScale(gravityScale);
    body->SetBullet(true);
    rb = body;
    for (Collider* c : object().GetComponentsInChildren<Collider>(true)) c->SetEnabled(true);
    body->AddImpulse(impulse);
    HandleAfterShoot(shooter);
    for (ShapeRenderer* art : object().GetComponentsInChildren<ShapeRenderer>()) art->order = kBehind;
    // Owned by the arrow: an arrow gone with the archer it stuck in takes its end along.
    delayExecuter.Execute(life, [this](const DelayExecuter::Parameters&) { object().Destroy(); });
}

void Arrow::HandleAfterShoot(SwingArcher& parent) {
    isShooted = true;
    object().SetLocalScale({1, 1});
    ActiveTailEffect();
    // Seat and team are copied, so a later hit is credited and judged without asking the archer,
    // which may be gone by then.
    parentArcher = &parent;
    shooterPlayer = parent.player;
    shooterTeam = parent.team;
}

void Arrow::OnTriggerEnter(const Contact& contact) {
    if (!isShooted || isDisable || !contact.other) return;
    Object& other = *contact.other;
    if (other.tag == SideViewArena::kGroundTag || other.name == "Left" || other.name == "Right") {
        isDisable = true;
        StopTrail();
        StickInto(other);
        return;
    }
    auto* target = dynamic_cast<SwingArcher*>(SideFighter::Of(&other));
    // Returning without setting isDisable lets the arrow fly on past teammates and fighters not in
    // play.
    if (!target || !target->IsPlaying() || target->team == shooterTeam) return;
    HitArcher(*target);
}

void Arrow::HitArcher(SwingArcher& target) {
    // Set before anything else, so a further contact cannot deal the damage twice.
    isDisable = true;
    StickInto(target.object());
    target.TakeDamage(damage, shooterPlayer);
    if (headTrans && bloodPrefab) {
        // Blood falls the way its victim does: upwards for an archer with negative gravity.
        float g = target.rb ? target.rb->GravityScale() : 1;
        // The upper bound is exclusive, hence the + 1: 10 to 19 drops.
        StartRoutine(CreateBlood(engine().random().Range(kBloodMin, kBloodMax + 1), g));
    }
    if (auto* game = FunBowManGameMaster::Instance) game->StopAllTrails();
}

Routine Arrow::CreateBlood(int total, float gravityScale) {
    for (int i = 0; i < total; ++i) {
        auto* game = FunBowManGameMaster::Instance;
        Object* tip = headTrans.Get();
        // Checked again for each drop, because the game or the arrow's head may go during the wait
        // between drops.
        if (!game || !tip) co_return;
        Random& rng = engine().random();
        Object* drop = scene().Instantiate(bloodPrefab, &game->object(), tip->Position(), 0);
        if (auto* body = drop->GetComponent<Rigidbody>()) body->SetGravityScale(gravityScale);
        drop->SetLocalScale(drop->LocalScale() * rng.Range(0.5f, 1.0f));
        // Whole numbers with 3 excluded, so a drop lasts 1 or 2 seconds.
        drop->AddComponent<AutoDestroy>()->lifeTime = float(rng.Range(1, 3));
        co_await WaitSeconds{kBloodEvery};
    }
}

}  // namespace cp::FunBowMan
