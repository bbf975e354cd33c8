/*
 * Turns its colour's press and release signals into motor direction on a hinge: the stored speed
 * presses the flipper to rest, its negative swings it up. Update counts flips in fixed half-second
 * windows and locks a flipper that is flipped too often. MayMove gates both directions, so the
 * signals are ignored while the flipper is locked or the round is not in play. SetUpColor supplies
 * the tint that comes back after a lock.
 */
#include "games/pinball/Flipper.h"

#include <cmath>

#include "games/common/SeatArt.h"
#include "games/pinball/PinBallGameMaster.h"
#include "platform/base/SeatStyle.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/physics/HingeJoint.h"
#include "platform/time/Clock.h"

namespace cp {

PLAYER Flipper::Colour(TYPE type) {
    switch (type) {
        case TYPE::TOP_LEFT: return PLAYER::RED;
        case TYPE::TOP_RIGHT: return PLAYER::YELLOW;
        case TYPE::BOTTOM_LEFT: return PLAYER::GREEN;
        case TYPE::BOTTOM_RIGHT: return PLAYER::BLUE;
    }
    return PLAYER::BLUE;
}

ShapeRenderer* Flipper::Body() const { return GetComponent<ShapeRenderer>(); }

void Flipper::Start() {
    hinge_.Take(GetComponent<HingeJoint>());
    motorSpeed = hinge_.TemplateSpeed();
    SetUpTriggers();
    // Held down from then on.
    delayExecuter.Execute(kMotorOnAfter, [this](const DelayExecuter::Parameters&) {
        hinge_.SetMaxTorque(kHoldTorque);
        hinge_.Drive(motorSpeed);
    });
}

void Flipper::SetUpTriggers() {
    PinBallGameMaster* game = PinBallGameMaster::Instance;
    if (!game) return;
    size_t colour = size_t(Colour(type));
    game->onMouseDown[colour].Add(*this, [this] { Flip(); });
    game->onMouseUp[colour].Add(*this, [this] { ReverseFlip(); });
}

bool Flipper::MayMove() const {
    PinBallGameMaster* game = PinBallGameMaster::Instance;
    return game && game->IsPlaying() && !isLocked;
}

void Flipper::Flip() {
    if (!MayMove()) return;
    isJustFlipped = true;
    hinge_.Drive(-motorSpeed);
    ++flipCount;
    PinBallGameMaster::Instance->audio().PlaySound("flip", engine().random().Range(0.8f, 1.2f), 0.2f);
}

void Flipper::ReverseFlip() {
    if (!MayMove()) return;
    isJustFlipped = false;
    hinge_.Drive(motorSpeed);
}

void Flipper::Update() {
    float dt = time().deltaTime;
    // The windows do not slide: two flips at the end of one and two at the start of the next pass,
    // while three within one, with no ball touched, lock the flipper.
    if ((timer += dt) >= kSpamWindow) {
        timer = 0;
        if (flipCount > kMostFlipsPerWindow) Lock();
        flipCount = 0;
    }
    if (isLocked) Flash(dt);
}

// Touching the ball is playing it, not spamming.
void Flipper::OnCollisionEnter(const Contact&) { flipCount = 0; }

void Flipper::Lock() {
    if (isLocked) return;
    // The drop has to come before the flag, since MayMove refuses ReverseFlip once isLocked is
    // set.
    if (isJustFlipped) ReverseFlip();
    isLocked = true;
    lockTimer_ = 0;
    if (ShapeRenderer* body = Body()) normalColor = body->color;
    // A zero step paints the first black at once.
    Flash(0);
}

// Black and white in turn, then back to its colour and free again.
void Flipper::Flash(float dt) {
    ShapeRenderer* body = Body();
    lockTimer_ += dt;
    if (lockTimer_ >= kLockTime) {
        isLocked = false;
        if (body) body->color = normalColor;
        return;
    }
    // 0.05 s into the lock gives step 0, black; 0.15 s gives step 1, white.
    bool black = int(std::floor(lockTimer_ / kFlashStep)) % 2 == 0;
    if (body) body->color = black ? Color::Hex(0x101010) : Color::White();
}

void Flipper::SetUpColor(PLAYER seat) {
    const SeatStyle& style = SeatStyle::Of(int(seat));
    if (ShapeRenderer* body = Body()) body->color = style.color;
    normalColor = style.color;
    if (Object* mark = object().FindChild("Mark"))
        if (auto* art = mark->GetComponent<ShapeRenderer>())
            art->picture = Picture{SeatArt::Mark(int(seat), 0.11f, Color::White(), style.dark)};
}

}  // namespace cp
