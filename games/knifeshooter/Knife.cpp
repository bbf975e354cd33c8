/*
 * Carries one knife from waiting to its end. A throw makes it a solid, dynamic body, and its first
 * collision in flight decides between sticking in the log, hitting a bomb and bouncing off. Each
 * of these outcomes leaves SHOOTED as its first step, so later contacts of the same knife are
 * ignored. A stuck knife loses its body and this component but stays as a child of the log; the
 * others lose their colliders and are removed after a delay. The shooter and the game are checked
 * before use.
 */
#include "games/knifeshooter/Knife.h"

#include "games/knifeshooter/KnifeShootPlayer.h"
#include "games/knifeshooter/KnifeShooterGameMaster.h"
#include "games/knifeshooter/Target.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/base/SeatStyle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace cp {

void Knife::Awake() {
    body_ = GetComponent<Rigidbody>();
    box_ = GetComponent<BoxCollider>();
    // Keeps ThrowSpeed true: an impulse of 10 on a mass of 1 gives 10 units per second, which bots
    // use to work out flight time. A later change to `mass` would not reach the body.
    if (Rigidbody* body = body_.Get()) body->SetMass(mass);
}

void Knife::SetUpKnife(KnifeShootPlayer* shooter) {
    parentPlayer = shooter;
    ChangeColor();
}

void Knife::ChangeColor() {
    KnifeShootPlayer* shooter = parentPlayer.Get();
    if (ShapeRenderer* picture = hilt.Get(); picture && shooter) picture->color = SeatStyle::Of(int(shooter->player)).color;
}

void Knife::Shoot() {
    if (state != State::READY) return;
    // A trigger would pass through things without the solid contact that OnCollisionEnter relies
    // on.
    if (BoxCollider* box = box_.Get()) box->SetTrigger(false);
    if (Rigidbody* body = body_.Get()) {
        // Must come before the impulse, which moves only a dynamic body.
        body->SetType(BodyType::DYNAMIC);
        body->AddImpulse(object().Up().Normalized() * throwForce);
    }
    state = State::SHOOTED;
    if (KnifeShooterGameMaster* game = KnifeShooterGameMaster::Instance)
        game->audio().PlaySound("knife_shooting", engine().random().Range(0.5f, 0.9f));
}

void Knife::OnCollisionEnter(const Contact& contact) {
    if (state != State::SHOOTED) return;
    KnifeShooterGameMaster* game = KnifeShooterGameMaster::Instance;
    // The outcome hangs on the object's name, so the log and the bombs must keep theirs.
    const std::string& name = contact.other->name;
    // After the whistle a knife no longer counts: it glances off, so what is shown is what was reported.
    if (name == "Target" && game && game->IsPlaying())
        StickInto(*contact.other, contact.point);
    else if (name == "Bomb")
        HitBomb(*contact.other, contact.point);
    else
        Bounce(contact.point);
}

void Knife::StickInto(Object& log, Vec2 contactPoint) {
    state = State::LOGGED;
    Vec2 forward = object().Up().Normalized();
    if (Rigidbody* body = body_.Get()) {
        // With its own body gone, the knife is no longer simulated and turns with the log as its
        // child.
        body->SetVelocity({});
        object().RemoveComponent(body);
    }
    // Tip a little way into the log, whatever the bounce the contact gave it.
    float halfLength = box_ ? box_->Size().y / 2 : 0;
    // Places the centre so that the tip ends kEmbed past the contact. For a box 1 long, 0.28 - 0.5
    // puts the centre 0.22 short of the contact and the tip 0.28 beyond it.
    object().SetPosition(contactPoint + forward * (kEmbed - halfLength));
    object().SetParent(&log, true);
    if (BoxCollider* box = box_.Get()) box->SetTrigger(true);
    if (Object* b = blocker.Get()) b->SetActive(true);
    if (KnifeShootPlayer* shooter = parentPlayer.Get()) shooter->IncreaseScore();
    if (KnifeShooterGameMaster* game = KnifeShooterGameMaster::Instance) {
        if (Target* target = log.GetComponent<Target>()) target->StartShake(0.1f, 0.05f);
        game->CreateKnifeContactTargetVfx(contactPoint);
        game->audio().PlaySound("knife_target", engine().random().Range(0.5f, 0.9f));
    }
    // Comes last, since the steps above still use this component's fields.
    object().RemoveComponent(this);
}

void Knife::HitBomb(Object& bomb, Vec2 contactPoint) {
    state = State::TRASHED;
    KnifeShooterGameMaster* game = KnifeShooterGameMaster::Instance;
    if (game && parentPlayer) game->HandleStopPlayer(parentPlayer.Get());
    bomb.Destroy();
    ThrowAway();
    if (game) {
        game->CreateBombVfx(contactPoint);
        game->audio().PlaySound("explosion", engine().random().Range(0.7f, 0.9f));
    }
}

void Knife::Bounce(Vec2 contactPoint) {
    state = State::TRASHED;
    ThrowAway();
    if (KnifeShooterGameMaster* game = KnifeShooterGameMaster::Instance) {
        game->CreateKnifeContactKnifeVfx(contactPoint);
        game->audio().PlaySound("knife_knife", engine().random().Range(0.5f, 0.9f));
    }
}

void Knife::ThrowAway() {
    // Takes the children's colliders too, so the falling knife can hit nothing more.
    for (Collider* c : object().GetComponentsInChildren<Collider>(true)) object().scene().Destroy(c);
    if (Rigidbody* body = body_.Get()) {
        Vec2 v = body->Velocity();
        // Vertical speed is set against the way the knife points: one thrown upwards drops at 10,
        // one thrown downwards rises at 10. Sideways it keeps its speed, give or take 5.
        body->SetVelocity({v.x + engine().random().Range(-5.0f, 5.0f), -10 * object().Up().y});
        body->SetAngularVelocity(kThrownSpin);
    }
    object().Destroy(kGoneAfter);
}

}  // namespace cp
