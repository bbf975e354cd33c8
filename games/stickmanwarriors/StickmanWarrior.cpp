/*
 * Runs one ragdoll fighter from its making to its break-up. SetUp ties it to a seat, its controls,
 * its health bar and a random weapon, and Play opens the fight. From then on each physics step
 * pulls the head, by joystick or by random wandering, while blows arrive through the events of the
 * body parts and drain one shared health. At zero the figure is taken apart and its pieces
 * scattered. The state guards this: outside PLAYING it neither steers nor takes damage.
 */
#include "games/stickmanwarriors/StickmanWarrior.h"

#include "games/common/FightRoundMaster.h"
#include "games/common/SideViewSeats.h"
#include "games/ragdollcore/Ragdoll.h"
#include "games/stickmanwarriors/DamageHandler.h"
#include "games/stickmanwarriors/StickmanWarriorGameMaster.h"
#include "games/stickmanwarriors/Weapon.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/SpringJoint.h"

namespace cp {

namespace {
constexpr float kDeadPieceGravity = 0.5f;
constexpr float kBurst = 10;
constexpr float kTargetX = 7, kTargetY = 4;
}  // namespace

void StickmanWarrior::Awake() {
    if (Object* h = head.Get()) headRb = h->GetComponent<Rigidbody>();
    if (Object* b = lowerBody.Get()) bodyRb = b->GetComponent<Rigidbody>();
    AdoptParts();
    state = State::READY;
}

void StickmanWarrior::Start() {
    Ragdoll::IgnoreOwnCollisions(object());
    // The game is known only once SetUp has run; a fighter set up before this point in a running
    // round starts fighting at once.
    if (FightRoundMaster* g = game_.Get(); g && g->IsPlaying()) Play();
}

// Runs from Awake for the parts built into the figure and again from SetUp, because the weapon is
// made only there and would otherwise have no owner.
void StickmanWarrior::AdoptParts() {
    for (DamageHandler* h : object().GetComponentsInChildren<DamageHandler>(true)) h->parentStickman = this;
    for (Weapon* w : object().GetComponentsInChildren<Weapon>(true)) w->parentStickman = this;
}

void StickmanWarrior::SetUp(Joystick* stick, HealthUI* health, Label* scoreText, TEAM t, PLAYER p, bool bot,
                            FightRoundMaster& game) {
    isAI = bot;
    joystick = stick;
    healthUI = health;
    game_ = &game;
    currentHealth = maxHealth;
    if (health) {
        health->UpdateHealthBar(currentHealth, maxHealth);
        health->object().SetActive(true);
    }
    player = p;
    team = t;
    if (scoreText)
        if (Object* holder = scoreText->object().Parent()) holder->SetActive(true);
    // A bot's seat hides its joystick, since Wander steers it.
    if (stick) stick->object().SetActive(!bot);

    if (Object* point = weaponPointTrans.Get(); point && !weaponPrefabsList.empty()) {
        const Template& pick = weaponPrefabsList[size_t(engine().random().Range(0, int(weaponPrefabsList.size())))];
        Object* weapon = scene().Instantiate(pick, point, point->Position(), point->Rotation());
        // Held in the fist: hinged rigidly to the arm the hand belongs to.
        if (auto* grip = weapon->GetComponent<HingeJoint>()) grip->SetConnectedBody(point->GetComponentInParent<Rigidbody>());
    }
    AdoptParts();
    for (DamageHandler* h : object().GetComponentsInChildren<DamageHandler>(true))
        h->onTakeDamage.Add(*this, [this](int damage, PLAYER attacker) { TakeDamage(damage, attacker); });
    // The ceiling test reads player, so this has to follow its assignment above; by now the weapon
    // is part of the figure too.
    SetGravity();
}

bool StickmanWarrior::OnCeiling() const { return SideViewSeats::OnCeiling(int(player)); }

void StickmanWarrior::SetGravity() { Ragdoll::SetGravity(object(), OnCeiling()); }

void StickmanWarrior::Play() {
    state = State::PLAYING;
    for (Weapon* w : object().GetComponentsInChildren<Weapon>(true)) w->canAttack = true;
}

Vec2 StickmanWarrior::GetTargetPosition() {
    Random& rng = engine().random();
    return {rng.Range(-kTargetX, kTargetX), rng.Range(-kTargetY, kTargetY)};
}

// ---------------------------------------------------------------- steering

void StickmanWarrior::FixedUpdate() {
    if (state != State::PLAYING) return;
    if (isAI)
        Wander();
    else
        Steer();
}

void StickmanWarrior::Steer() {
    Joystick* stick = joystick.Get();
    Rigidbody* pull = headRb.Get();
    if (!stick || !pull) return;
    Vec2 dir = stick->Direction();
    // The limit is on the squared length, so the stick must be pushed past about 0.32. Beyond that
    // the pull has full strength however far it is pushed.
    if (dir.SqrLength() > 0.1f) pull->AddForce(dir.Normalized() * force);
}

void StickmanWarrior::Wander() {
    Random& rng = engine().random();
    // The timer also serves as a flag. At zero or below, a new target, duration and spin are drawn
    // and it counts up from 0; on reaching the duration, say 0.5 s, it drops to -100. The old
    // target is still followed for that step, and the next one draws again.
    if (aiMoveTimer <= 0) {
        aiTargetMovePosition = GetTargetPosition();
        aiMoveTimer = 0;
        aiMoveTime = rng.Range(0.5f, 2.0f);
        aiRotationSpeed = rng.Range(-60.0f, 100.0f);
    } else if (aiMoveTimer >= aiMoveTime) {
        aiMoveTimer = -100;
    }
    Rigidbody* pull = headRb.Get();
    Rigidbody* hips = bodyRb.Get();
    if (!pull || !hips) return;
    pull->AddForce((aiTargetMovePosition - hips->Position()).Normalized() * force);
    aiMoveTimer += time().deltaTime;
    // The spin is set afresh each step, not added as a force, so it holds steady until the next
    // draw.
    hips->SetAngularVelocity(aiRotationSpeed);
}

// ---------------------------------------------------------------- damage

void StickmanWarrior::TakeDamage(int damage, PLAYER attackPlayer) {
    // This also keeps a blow that lands after death from counting as a second kill.
    if (state != State::PLAYING) return;
    currentHealth -= damage;
    if (currentHealth <= 0) {
        // Health of 20 hit for 34 would be -14; the bar is given 0 instead.
        currentHealth = 0;
        state = State::DIED;
        FallApart();
        if (auto* game = StickmanWarriorGameMaster::Instance) game->HandlePlayerDeadEvent(*this, attackPlayer);
        if (Joystick* stick = joystick.Get()) stick->ReleaseByCode();
        joystick.Reset();
        // Removal waits for kPieceLife, so the sound and the emptied bar below still happen for
        // the fatal blow.
        object().Destroy(kPieceLife);
    }
    Random& rng = engine().random();
    if (auto* game = StickmanWarriorGameMaster::Instance)
        game->audio().PlaySound("kick", rng.Range(0.5f, 1.5f), rng.Range(0.5f, 0.7f));
    if (HealthUI* bar = healthUI.Get()) bar->UpdateHealthBar(currentHealth, maxHealth);
}

void StickmanWarrior::FallApart() {
    Object& self = object();
    // A ceiling fighter's pieces fall upwards, towards its own ground.
    float gravity = OnCeiling() ? -kDeadPieceGravity : kDeadPieceGravity;
    // Sprites without a body of their own get one, so that they can be thrown and fall like the
    // rest.
    for (ShapeRenderer* sprite : self.GetComponentsInChildren<ShapeRenderer>(true))
        if (!sprite->GetComponent<Rigidbody>()) sprite->object().AddComponent<Rigidbody>()->SetGravityScale(gravity);
    Scene& s = scene();
    // Without weapons and damage handlers the pieces neither deal nor take damage, and without the
    // joints nothing holds them together when they are thrown.
    for (Weapon* c : self.GetComponentsInChildren<Weapon>(true)) s.Destroy(c);
    for (DamageHandler* c : self.GetComponentsInChildren<DamageHandler>(true)) s.Destroy(c);
    for (HingeJoint* c : self.GetComponentsInChildren<HingeJoint>(true)) s.Destroy(c);
    for (SpringJoint* c : self.GetComponentsInChildren<SpringJoint>(true)) s.Destroy(c);

    // The pieces are listed first because giving them a new parent changes the tree being walked.
    std::vector<Object*> pieces;
    self.ForEachDescendant([&pieces](Object& o) { pieces.push_back(&o); });
    Random& rng = engine().random();
    // The pieces stay in the game's own tree, so they go with it.
    Object* field = self.Parent();
    for (Object* piece : pieces) {
        piece->SetParent(field);
        if (auto* body = piece->GetComponent<Rigidbody>())
            body->AddImpulse({rng.Range(-kBurst, kBurst), rng.Range(-kBurst, kBurst)});
        // Once moved out of the figure, a piece no longer goes when the figure does, so it needs
        // its own timer.
        piece->Destroy(kPieceLife);
    }
}

}  // namespace cp
