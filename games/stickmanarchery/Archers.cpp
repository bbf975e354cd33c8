/*
 * Runs an archer from nocking to death. Update moves the aim angle and the timers, FixedUpdate
 * turns the limbs to match, and LateUpdate redraws the string over the finished pose. LoadArrow
 * and Shoot hand over through currentArrow, isArrowLoaded and currShootForce, and the last of
 * these also draws the arm and the arrow back. A bot fires through the same Shoot as a button
 * press. Die gives the body to the physics and then removes this component, so nothing here poses
 * it any more.
 */
#include "games/stickmanarchery/Archers.h"

#include <algorithm>
#include <cmath>

#include "games/common/FightRoundMaster.h"
#include "games/common/SideViewSeats.h"
#include "games/ragdollcore/Bowstring.h"
#include "games/ragdollcore/Ragdoll.h"
#include "games/stickmanarchery/Arrow.h"
#include "games/stickmanarchery/StickmanArcheryGameMaster.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SpringJoint.h"

namespace cp {

namespace {

constexpr float kRayLength = 1000;
// Greatest shift of a bot's ray up or down, drawn anew for each ray, so its shots are not all
// timed alike.
constexpr float kRayShake = 0.3f;

// `from` turned towards `to` by the share `t` of the way, the short way round.
float Approach(float from, float to, float t) {
    // From 170 to -170 the plain difference is -340; the remainder makes it 20, so the part turns
    // on to 190 instead of going nearly all the way back. Clamping t stops a long step from
    // overshooting.
    float gap = std::remainder(to - from, 360.0f);
    return from + gap * std::clamp(t, 0.0f, 1.0f);
}

void Turn(const Handle<Object>& part, float degrees) {
    if (Object* o = part.Get()) o->SetLocalRotation(degrees);
}

}  // namespace

bool Archers::OnCeiling() const { return SideViewSeats::OnCeiling(int(player)); }

void Archers::Awake() {
    // While the archer lives, code sets the joint angles, and active hinges would pull against it.
    // Die turns them on.
    Ragdoll::SetHinges(object(), false);
    // Fallen, the parts hang together by their hinges alone.
    Ragdoll::IgnoreOwnCollisions(object());
    state = State::READY;
}

void Archers::Start() {
    DrawStringBow();
    // Covers an archer that starts after play has begun. It relies on SetUp having run first,
    // since that sets game_.
    if (FightRoundMaster* g = game_.Get(); g && g->IsPlaying()) Play();
}

void Archers::OnDestroy() { UnbindButton(); }

void Archers::SetUp(Button* button, Image* healthBar, Label* scoreText, TEAM t, PLAYER p, bool bot,
                    GameMaster::DIFFICULTY_LEVEL level, FightRoundMaster& game) {
    game_ = &game;
    // Dropping the old binding first means a second SetUp cannot leave one press firing twice.
    UnbindButton();
    if (button) {
        controlButton = button;
        boundButton_ = button;
        pressToken_ = button->onPress.Add(*this, [this] { Shoot(); });
        // A bot's button is hidden, though its press stays bound.
        button->object().SetActive(!bot);
    }
    healthBarImage = healthBar;
    if (healthBar)
        if (Object* holder = healthBar->object().Parent()) holder->SetActive(true);
    currHealth = maxHealth;
    UpdateHealthBarUI();
    if (scoreText)
        if (Object* holder = scoreText->object().Parent()) holder->SetActive(true);
    player = p;
    team = t;
    isAI = bot;
    // Must follow the assignment of player, which OnCeiling reads.
    if (OnCeiling()) Ragdoll::SetGravity(object(), true);
    // Bots differ by loading time alone. A human keeps the default of 1, the same as a HARD bot.
    if (bot) {
        switch (level) {
            case GameMaster::DIFFICULTY_LEVEL::EASY: timeLoadArrow = 2.5f; break;
            case GameMaster::DIFFICULTY_LEVEL::MEDIUM: timeLoadArrow = 2; break;
            case GameMaster::DIFFICULTY_LEVEL::HARD: timeLoadArrow = 1; break;
        }
    }
}

void Archers::UnbindButton() {
    // Removes from the button that was really subscribed to, as controlButton is public and may
    // have been changed. Resetting the handle makes a repeated call harmless.
    if (Button* b = boundButton_.Get()) b->onPress.Remove(pressToken_);
    boundButton_.Reset();
}

void Archers::UpdateHealthBarUI() {
    if (Image* bar = healthBarImage.Get()) bar->fillAmount = std::clamp(currHealth / maxHealth, 0.0f, 1.0f);
}

Vec2 Archers::AimDirection() const {
    Object* b = bow.Get();
    // The bow's local +x points back towards the archer, the way Pose draws the arrow, so the aim
    // is its opposite.
    return b ? -b->Right() : Vec2{Facing(), 0};
}

// ---------------------------------------------------------------- every frame

void Archers::Update() {
    if (state != State::PLAYING) return;
    float dt = time().deltaTime;
    if (isAI) {
        shootRayTimer += dt;
        if (shootRayTimer >= shootRayTime) {
            shootRayTimer = 0;
            ShootRay();
        }
    }
    // Loading time counts only while the string is empty. The timer is cleared even if LoadArrow
    // gives up, so the next try comes a full timeLoadArrow later.
    if (!currentArrow) {
        timer_LoadArrow += dt;
        if (timer_LoadArrow >= timeLoadArrow) {
            LoadArrow();
            timer_LoadArrow = 0;
        }
    }
    // The aim holds still for kShotPause after a shot.
    if (!isJustShooted) SweepAim(dt);
}

void Archers::SweepAim(float dt) {
    // The turn comes after the limit is passed, so the angle can exceed 80 by up to one frame's
    // step. At 60 degrees a second, a sweep from end to end takes about 2.7 seconds.
    if (rotateDirection == RotateDirection::UP) {
        shootAngle += speedChangingShootAngle * dt;
        if (shootAngle > kMaxAngle) rotateDirection = RotateDirection::DOWN;
    } else {
        shootAngle -= speedChangingShootAngle * dt;
        if (shootAngle < -kMaxAngle) rotateDirection = RotateDirection::UP;
    }
}

// Runs in READY too, so an archer waiting for the round still holds its pose.
void Archers::FixedUpdate() { Pose(time().deltaTime); }

void Archers::Pose(float dt) {
    float f = Facing();
    if (Rigidbody* body = rbBody.Get()) {
        Object& o = body->object();
        // The divisor shares out the aim: at 80 degrees the body leans 80 / 5 = 16, while the
        // shoulder below goes to 80 / 1.25 + 90 = 154.
        o.SetLocalRotation(Approach(o.LocalRotation(), f * shootAngle / rotateBodyScale, rorateBodySpeed * dt));
    }
    // The shoulder's -y points along the aim: a quarter turn from the figure's facing.
    if (Object* s = shoulder.Get())
        s->SetLocalRotation(Approach(s->LocalRotation(), f * (shootAngle / rotateShoulderScale + 90), rotateShoulderSpeed * dt));
    // At a full draw of 30 the upper arm goes from -40 to -130 and the lower from -90 to -150,
    // both inside their clamps. These parts are set at once, without easing.
    Turn(upperRightArm, f * std::clamp(delAngleUpperRightArm + currShootForce * rsUpperRightArm, -135.0f, 0.0f));
    Turn(lowerRightArm, f * std::clamp(deltaAngleLowerRightArm + currShootForce * rsLowerRightArm, -180.0f, -90.0f));
    Turn(transULLeg, f * (delAngleULLeg + shootAngle / rsULLeg));
    Turn(transLLLeg, f * (delAngleLLLeg + shootAngle / rsLLLeg));
    Turn(transURLeg, f * (delAngleURLeg + shootAngle / rsURLeg));
    Turn(transLRLeg, f * (delAngleLRLeg + shootAngle / rsLRLeg));
    if (StickmanArchery::Arrow* arrow = currentArrow.Get()) {
        Vec2 at = arrow->object().LocalPosition();
        // A force of 30 times 0.65 / 30 pulls the arrow back 0.65, which is also the cap. With no
        // force it rests at defaultXPosArrow.
        arrow->object().SetLocalPosition({defaultXPosArrow + std::min(maxDeltaX, std::max(0.0f, msArrow * currShootForce)), at.y});
    }
}

void Archers::DrawStringBow() {
    Object* top = topPointBow.Get();
    Object* bottom = bottomPointBow.Get();
    if (!top || !bottom) return;
    std::optional<Vec2> nock;
    if (StickmanArchery::Arrow* arrow = currentArrow.Get()) nock = arrow->GetTailPosition();
    Bowstring::Draw(stringLineTop.Get(), stringLineBottom.Get(), top->Position(), bottom->Position(), nock);
}

// ---------------------------------------------------------------- shooting

void Archers::LoadArrow() {
    Object* b = bow.Get();
    if (currentArrow || !b || !arrowPrefab) return;
    Object* made = scene().Instantiate(arrowPrefab, b, b->Position(), b->Rotation());
    auto* arrow = made->GetComponent<StickmanArchery::Arrow>();
    if (!arrow) {
        Log::Error("Archers => LoadArrow => the arrow template makes no arrow");
        made->Destroy();
        return;
    }
    made->SetLocalPosition({});
    arrow->Init(*b, *this);
    currentArrow = arrow;
    defaultXPosArrow = 0;
    // Until this delay ends the arrow is on the string but Shoot refuses it. The force then jumps
    // to full, which draws the bow in one step.
    delayExecuter.Execute(kNockTime, [this](const DelayExecuter::Parameters&) {
        isArrowLoaded = true;
        currShootForce = maxShootForce;
    });
}

void Archers::Shoot() {
    StickmanArchery::Arrow* arrow = currentArrow.Get();
    if (state != State::PLAYING || !isArrowLoaded || !arrow) return;
    arrow->Shoot();
    currentArrow.Reset();
    isArrowLoaded = false;
    currShootForce = 0;
    isJustShooted = true;
    delayExecuter.Execute(kShotPause, [this](const DelayExecuter::Parameters&) { isJustShooted = false; });
    if (auto* game = StickmanArcheryGameMaster::Instance) game->audio().PlaySound("shoot", engine().random().Range(1.0f, 1.5f));
}

void Archers::ShootRay() {
    Object* from = raycastPoint.Get();
    Object* hand = lowerRightArm.Get();
    if (!from || !hand) return;
    // The shift moves the start but not the hand, so it tilts the ray a little as well.
    Vec2 origin = from->Position() + Vec2{0, engine().random().Range(-kRayShake, kRayShake)};
    // The nearest thing along the aim that is not this archer itself.
    for (const RayHit& hit : scene().physics().RayCastAll(origin, origin - hand->Position(), kRayLength)) {
        if (hit.object == &object() || hit.object->IsDescendantOf(&object())) continue;
        if (hit.object->tag == "Player") Shoot();
        // Whatever is met first ends the search, so a bot holds its shot when something stands in
        // front of its target.
        return;
    }
}

// ---------------------------------------------------------------- damage

void Archers::TakeDamage(float damage, PLAYER killPlayer) {
    if (state != State::PLAYING || currHealth <= 0) return;
    currHealth = std::max(0.0f, currHealth - damage);
    UpdateHealthBarUI();
    if (currHealth <= 0) Die(killPlayer);
}

void Archers::Die(PLAYER killPlayer) {
    // Set first, so further damage is turned away by TakeDamage and cannot cause a second death.
    state = State::DEAD;
    Object& self = object();
    Scene& s = scene();
    Ragdoll::MakeDynamic(self);
    for (LineRenderer* line : {stringLineTop.Get(), stringLineBottom.Get()})
        if (line) s.Destroy(line);
    Ragdoll::SetHinges(self, true);
    if (Object* b = bow.Get())
        for (SpringJoint* spring : b->GetComponentsInChildren<SpringJoint>(true)) s.Destroy(spring);
    isArrowLoaded = false;
    // The arrow on the string was never loosed: it goes with the bow's grip.
    if (StickmanArchery::Arrow* arrow = currentArrow.Get()) arrow->object().Destroy();
    currentArrow.Reset();
    if (Object* base = baseGO.Get()) base->Destroy(kBaseLife);
    auto* game = StickmanArcheryGameMaster::Instance;
    if (game) game->audio().PlaySound(engine().random().Chance(0.5f) ? "quack" : "death", engine().random().Range(0.8f, 1.2f));
    self.name = "Died Player";
    // Called while this component still exists, because the handler receives it by reference.
    if (game) game->DeadHandler(*this, killPlayer);
    s.Destroy(this);
}

}  // namespace cp
