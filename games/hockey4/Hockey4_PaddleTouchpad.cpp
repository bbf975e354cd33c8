/*
 * Moves one mallet by giving it a new target each frame, taken from the seat's touch pad or from a
 * small bot that either chases the puck or goes home. SetUp binds seat, pad, score label and puck,
 * and belongs before Play; Update then picks the target and passes it on with the limits. A bot's
 * contact with the puck sets `isJustContactTheBuck`, which holds it in defence until HandleAILogic
 * finds it near home again.
 */
#include "games/hockey4/Hockey4_PaddleTouchpad.h"

#include <algorithm>

#include <cmath>
#include <limits>
#include <string>

#include "platform/time/Clock.h"
#include "platform/core/Engine.h"
#include "platform/overlay/Label.h"
#include "platform/physics/Rigidbody.h"
#include "platform/overlay/TouchPad.h"

namespace cp {

namespace {
// Mallet and puck in touch, give or take a little.
constexpr float kReach = 0.5f + 0.36f + 0.15f;

// Stands in for a limit object that is not set, so that side has no bound.
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

float RandomAttackSpeed(Random& random, GameMaster::DIFFICULTY_LEVEL level) {
    switch (level) {
        case GameMaster::DIFFICULTY_LEVEL::EASY: return random.Range(10.0f, 15.0f);
        case GameMaster::DIFFICULTY_LEVEL::MEDIUM: return random.Range(10.0f, 20.0f);
        case GameMaster::DIFFICULTY_LEVEL::HARD: return random.Range(15.0f, 25.0f);
    }
    // A level not listed above gets 10, the same as the default of `botAttackSpeed`.
    return 10;
}


}  // namespace

void Hockey4_PaddleTouchpad::SetUp(TouchPad* pad, Label* text, Vec2 start, PLAYER id, Rigidbody* buck,
                                   const RoundContext& round) {
    team = round.TeamOf(id);
    playerID = id;
    isBOT = round.IsBot(id);
    // The two seats of this mallet's team, its own among them. Unless both have joined, Update
    // prefers the lone limits and a bot defends further back.
    PLAYER a = OnBlueTeam() ? PLAYER::BLUE : PLAYER::RED;
    PLAYER b = OnBlueTeam() ? PLAYER::YELLOW : PLAYER::GREEN;
    pairComplete_ = round.Joined(a) && round.Joined(b);
    buckRb = buck;
    touchpad = pad;
    // Dropped before the new pad is bound, so a repeated SetUp never leaves two release handlers,
    // and a null pad leaves none.
    Unsubscribe();
    if (pad) {
        subscribed_ = pad;
        releaseToken_ = pad->onRelease.Add(*this, [this] { HandleTouchpadPointerUpEvent(); });
        pad->object().SetActive(!isBOT);
    }
    scoreText = text;
    if (text) text->text = std::to_string(0);
    startPosition = targetPosition = start;
    if (isBOT) botAttackSpeed = RandomAttackSpeed(engine().random(), round.difficultyLevel);
}

void Hockey4_PaddleTouchpad::Unsubscribe() {
    if (TouchPad* pad = subscribed_.Get()) pad->onRelease.Remove(releaseToken_);
    subscribed_ = nullptr;
}

void Hockey4_PaddleTouchpad::Update() {
    if (state != State::PLAYING) return;
    if (!isBOT)
        HandleManualControl();
    else if (buckRb)
        HandleAILogic();
    const Handle<Object>& bottom = !pairComplete_ && loneBottomLimitTrans ? loneBottomLimitTrans : bottomLimitTrans;
    const Handle<Object>& top = !pairComplete_ && loneTopLimitTrans ? loneTopLimitTrans : topLimitTrans;
    Vec2 lo{leftLimitTrans ? leftLimitTrans->Position().x : -kUnbounded, bottom ? bottom->Position().y : -kUnbounded};
    Vec2 hi{rightLimitTrans ? rightLimitTrans->Position().x : kUnbounded, top ? top->Position().y : kUnbounded};
    ApplyTarget(lo, hi);
}

void Hockey4_PaddleTouchpad::HandleManualControl() {
    // The pad's offset counts from the start point: at a scale of 5, a pad at (0.2, 0) puts the
    // target one unit to the right of it. With no pad the target is the start point itself.
    Vec2 pad = touchpad ? touchpad->Position() : Vec2{};
    targetPosition = startPosition + pad * touchpadScale;
}

bool Hockey4_PaddleTouchpad::PuckOnOtherHalf(float puckX) const {
    // A puck nowhere sensible counts as being over there.
    return OnBlueTeam() ? !(puckX >= 0) : puckX > 0;
}

void Hockey4_PaddleTouchpad::HandleAILogic() {
    Rigidbody* puck = buckRb.Get();
    if (!puck) return;
    float dt = time().deltaTime;
    // Only unbroken pinning adds up. After 0.4 seconds the bot acts as if it had just struck the
    // puck, and `backOffTimer_` keeps it in defence for a second even if it is already home.
    pinnedTimer_ = Pinning(*puck) ? pinnedTimer_ + dt : 0;
    if (pinnedTimer_ >= kPinnedSeconds) {
        pinnedTimer_ = 0;
        backOffTimer_ = kBackOffSeconds;
        isJustContactTheBuck = true;
    }
    backOffTimer_ = std::max(0.0f, backOffTimer_ - dt);
    if (isJustContactTheBuck) {
        if (IsPaddleInDefenseZone() && backOffTimer_ <= 0)
            isJustContactTheBuck = false;
        else
            botMovementState = BotMovementState::DEFENSE;
    }
    Vec2 goal;
    float speed;
    // A puck at exactly x = 0 is on neither team's other half, so bots on both sides go for it.
    if (PuckOnOtherHalf(puck->Position().x) || isJustContactTheBuck) {
        botMovementState = BotMovementState::DEFENSE;
        goal = GetDefensePosition();
        speed = botDefenseSpeed;
    } else {
        botMovementState = BotMovementState::ATTACK;
        goal = puck->Position();
        speed = botAttackSpeed;
    }
    // This runs every frame but steps as far as one physics step would go.
    Vec2 here = object().Position();
    Vec2 toGoal = goal - here;
    float step = speed * time().fixedDeltaTime;
    // A goal within one step is taken as it is, which avoids overshooting and normalizing a zero
    // vector. At speed 10 and a physics step of 0.02 seconds, the target leads the mallet by 0.2.
    targetPosition = toGoal.Length() <= step ? goal : here + toGoal.Normalized() * step;
}

bool Hockey4_PaddleTouchpad::Pinning(const Rigidbody& puck) const {
    if (botMovementState != BotMovementState::ATTACK || puck.Velocity().Length() > 0.5f) return false;
    return Vec2::Distance(puck.object().Position(), object().Position()) < kReach;
}

Vec2 Hockey4_PaddleTouchpad::GetDefensePosition() const {
    if (pairComplete_) return startPosition;
    // Alone: one unit further back, towards its own goal.
    return startPosition + Vec2{OnBlueTeam() ? kLoneDefenderShift : -kLoneDefenderShift, 0};
}

bool Hockey4_PaddleTouchpad::IsPaddleInDefenseZone() const {
    // The zone is a square, so an offset of (0.9, 0.9) is still inside. A lone bot's post lies one
    // unit out, right on the edge; a larger `kLoneDefenderShift` could leave it resting outside,
    // held in defence.
    Vec2 off = object().Position() - startPosition;
    return std::abs(off.x) <= kDefenseZone && std::abs(off.y) <= kDefenseZone;
}

void Hockey4_PaddleTouchpad::OnCollisionEnter(const Contact& contact) {
    if (!isBOT || contact.other->name != "Buck") return;
    isJustContactTheBuck = true;
    if (botMovementState == BotMovementState::ATTACK) botMovementState = BotMovementState::DEFENSE;
}

}  // namespace cp
