/*
 * Runs one cat through a round: Play lets it move, Update turns the arrow and lets a bot choose,
 * and contacts settle when it has landed or died. Two states work together: `state` gates jumps,
 * scoring and death, while movementState bars a second jump until a contact finds the cat at rest.
 * The button and the bot both end in Jump(Vec2). Points and deaths are passed on to the game
 * master.
 */
#include "games/catjump/Cat.h"

#include <cmath>

#include "games/catjump/CatJumpGameMaster.h"
#include "games/catjump/PlatformCatJump.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/overlay/Button.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/TweenManager.h"
#include "services/PhysicHelper.h"

namespace cp {

namespace {

PlatformCatJump* PlatformOf(const Object& o) { return o.GetComponentInParent<PlatformCatJump>(); }

}  // namespace

void Cat::Awake() {
    object().layer = kCatLayer;
    if (Object* arrow = jumpDirectionTrans.Get()) {
        arrow->SetLocalRotation(float(engine().random().Range(10, 170)));
        // At scale 0 the arrow stays hidden until the first ShowJumpDirection.
        arrow->SetLocalScale(0);
    }
}

Rigidbody* Cat::Body() const { return GetComponent<Rigidbody>(); }

void Cat::SetUp(Button* button, Label* points, PLAYER player, TEAM seatTeam, bool bot) {
    playerID = player;
    team = seatTeam;
    isBOT = bot;
    scoreText = points;
    // Binds the Jump that reads the arrow at the moment of the press; before Play a press does
    // nothing, since Jump wants PLAYING.
    controlButton.Bind(*this, button, [this] { Jump(); });
}

void Cat::Play() {
    state = State::PLAYING;
    if (Rigidbody* body = Body()) body->SetType(BodyType::DYNAMIC);
}

// For live cats only: on a dead one it would turn DIED back into READY.
void Cat::Stop() {
    state = State::READY;
    if (Rigidbody* body = Body()) body->SetVelocity({});
}

// ---------------------------------------------------------------- each frame

bool Cat::GroundCheck() {
    PhysicsWorld& world = scene().physics();
    isGrounded = false;
    for (const Handle<Object>& probe : {m_GroundCheck_1, m_GroundCheck_2}) {
        if (!probe) continue;
        for (Collider* c : world.OverlapCircle(probe->Position(), k_GroundedRadius, LayerBit(kGroundLayer)))
            if (c->object().name != object().name) isGrounded = true;
    }
    return isGrounded;
}

void Cat::Update() {
    if (state != State::PLAYING) return;
    float dt = time().deltaTime;
    // Comes first, because the arrow and the bot's ray below read isGrounded.
    GroundCheck();
    if (isGrounded && !isJumpDirectionShown) ShowJumpDirection();
    if (!isGrounded && isJumpDirectionShown) HideJumpDirection();
    if (isBOT) BotStep(dt);
    SweepArrow(dt);
}

void Cat::FixedUpdate() {
    // Rising, a cat passes up through platforms; standing or falling, it lands on them.
    Rigidbody* body = Body();
    // A standing cat's jitter of, say, 0.03 must not count as rising, or the cat would drop
    // through its platform.
    bool rising = body && body->Type() == BodyType::DYNAMIC && body->Velocity().y > kRisingSpeed;
    object().layer = rising ? kRisingCatLayer : kCatLayer;
    // A cat at rest must still meet the kill line coming up under it.
    if (body && state == State::PLAYING) body->WakeUp();
}

void Cat::ShowJumpDirection() {
    isJumpDirectionShown = true;
    if (Object* arrow = jumpDirectionTrans.Get()) {
        // A hide still running would pull the scale the other way.
        scene().tweens().KillAll(arrow);
        scene().tweens().Scale(arrow, 1, kArrowTween);
    }
}

void Cat::HideJumpDirection() {
    isJumpDirectionShown = false;
    if (Object* arrow = jumpDirectionTrans.Get()) {
        scene().tweens().KillAll(arrow);
        scene().tweens().Scale(arrow, 0, kArrowTween);
    }
}

void Cat::SweepArrow(float dt) {
    if (isClockWiseRotate) {
        jumpAngle -= jumpDirRotateSpeed * dt;
        // The turn comes on the first frame past the limit, so jumpAngle can overshoot 80 by one
        // frame's step. A sweep of 160 degrees at 50 a second takes 3.2 s.
        if (jumpAngle < -kSweepLimit) isClockWiseRotate = false;
    } else {
        jumpAngle += jumpDirRotateSpeed * dt;
        if (jumpAngle > kSweepLimit) isClockWiseRotate = true;
    }
    Object* arrow = jumpDirectionTrans.Get();
    if (!arrow) return;
    float now = arrow->LocalRotation();
    // The remainder takes the short way round: from 350 to 10 it gives 20, not -340. With a fixed
    // step of 0.02 s the arrow turns by 0.2 of that, 4 degrees; the cap of 1 keeps it from
    // overshooting.
    float step = std::remainder(jumpAngle - now, 360.0f) * std::min(1.0f, kArrowFollow * time().fixedDeltaTime);
    arrow->SetLocalRotation(now + step);
}

Vec2 Cat::ArrowDirection() const {
    Object* arrow = jumpDirectionTrans.Get();
    return arrow ? arrow->Up() : object().Up();
}

// ---------------------------------------------------------------- the bot

void Cat::BotStep(float dt) {
    shootRayTimer += dt;
    if (shootRayTimer < shootRayTime) return;
    shootRayTimer = 0;
    if (movementState != MovementState::IDLE) return;
    if (PlatformCatJump* platform = DetectPlatformByShootRay()) Jump(BotJumpDirection(*platform));
}

Vec2 Cat::BotJumpDirection(const PlatformCatJump& platform) const {
    CatJumpGameMaster* game = CatJumpGameMaster::Instance;
    float reach = game ? game->BotReach() : 8;
    // Only the angle matters, as Jump normalises it. For an upright cat, a platform 3 across and 2
    // up with a reach of 8 gives (3, 10); a larger reach gives a steeper jump.
    return platform.object().Position() - object().Position() + object().Up() * reach;
}

PlatformCatJump* Cat::DetectPlatformByShootRay() {
    if (!isGrounded) return nullptr;
    Vec2 dir = ArrowDirection();
    auto hits = PhysicHelper::RayCastWithRefection(scene().physics(), object().Position() + dir * kRayStart, dir,
                                                   kRayLength, 1);
    // Only the first hit counts, so anything else in the way hides a platform. The object's name
    // matters: under another one the bot would not see it.
    if (hits.empty() || hits[0].object->name != "Platform") return nullptr;
    Object& hit = *hits[0].object;
    if (Object* base = hit.Parent(); base && base->GetComponent<PlatformCatJump>()) return base->GetComponent<PlatformCatJump>();
    return hit.GetComponentInChildren<PlatformCatJump>();
}

// ---------------------------------------------------------------- jumping and landing

void Cat::Jump() { Jump(ArrowDirection()); }

void Cat::Jump(Vec2 direction) {
    // GroundCheck runs afresh, as isGrounded may date from the last Update, and it runs last, so
    // the query is made only if the rest allows a jump.
    if (state != State::PLAYING || movementState == MovementState::JUMPIMG || !GroundCheck()) return;
    Rigidbody* body = Body();
    if (!body) return;
    Vec2 dir = direction.Length() < 1e-5f ? Vec2{} : direction.Normalized();
    body->AddForce(dir * jumpForce);
    // Lets go of the platform it rode, which would otherwise carry it along in the air.
    object().SetParent(parentTrans.Get());
    if (CatJumpGameMaster* game = CatJumpGameMaster::Instance)
        game->audio().PlaySound("jump", engine().random().Range(0.8f, 1.2f));
    movementState = MovementState::JUMPIMG;
}

bool Cat::AtRest() {
    Rigidbody* body = Body();
    // Truncation makes speeds between -1 and 1 count as rest: -0.9 gives 0, but -1.2 gives -1.
    return body && GroundCheck() && std::trunc(body->Velocity().y) == 0;
}

void Cat::RideOn(Object& support) {
    if (object().Parent() != &support) object().SetParent(&support);
}

void Cat::OnCollisionEnter(const Contact& contact) {
    if (state != State::PLAYING) return;
    bool atRest = AtRest();
    if (PlatformCatJump* platform = PlatformOf(*contact.other); platform && atRest) {
        RideOn(*contact.other);
        float y = object().Position().y;
        // Strictly higher, so landing again at the same height scores nothing. The cat's own
        // height is compared, not the platform's.
        if (y > lastScoreYPOS) {
            lastScoreYPOS = y;
            if (CatJumpGameMaster* game = CatJumpGameMaster::Instance) game->HandleIncreaseScoreEvent(playerID);
        }
    }
    if (atRest) movementState = MovementState::IDLE;
}

// A cat that came down too fast to count as landed may still settle: once it
// rests on something it can jump again (the landing itself still scores nothing).
void Cat::OnCollisionStay(const Contact& contact) {
    if (state != State::PLAYING || movementState != MovementState::JUMPIMG || !AtRest()) return;
    if (PlatformOf(*contact.other)) RideOn(*contact.other);
    movementState = MovementState::IDLE;
}

void Cat::OnTriggerEnter(const Contact& contact) {
    if (state == State::PLAYING && contact.other->name == "Sensor") Die();
}

void Cat::Die() {
    if (state != State::PLAYING) return;
    state = State::DIED;
    if (Rigidbody* body = Body()) {
        body->SetVelocity({});
        body->SetType(BodyType::KINEMATIC);
    }
    // Hidden, not destroyed: the game master keeps the cat in diedPlayers until DestroyAllPlayers.
    object().SetLocalScale(0);
    if (Button* button = controlButton.Get()) button->object().SetActive(false);
    if (CatJumpGameMaster* game = CatJumpGameMaster::Instance) {
        game->HandlePlayerDieEvents(*this);
        game->audio().PlaySound("die");
    }
}

}  // namespace cp
