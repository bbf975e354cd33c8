/*
 * Plays the demo's shots by faking a pointer that the white ball reads. Drive steps through WAIT,
 * PRESS, HOLD, PULL, AIMED and RELEASE, at most one change per call, and writes pointer_ as it
 * goes. PlanShot picks the direction when a wait ends, and the pull runs the opposite way. Bind
 * hands the pointer to the current white ball and has to run again whenever a new one is created.
 */
#include "games/pool/PoolDemoShooter.h"

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/CircleCollider.h"

namespace cp {

namespace {
constexpr float kHold = 0.15f, kPull = 0.5f, kAimed = 0.3f;
constexpr float kPressSpread = 0.2f;
}  // namespace

Handle<Button> PoolDemoShooter::PlayButton() {
    PoolGameMaster* g = game.Get();
    return g ? g->play2PButton : Handle<Button>{};
}

void PoolDemoShooter::Bind(WhtieBallController& white) {
    bound_ = &white;
    step_ = Step::WAIT;
    left_ = 0;
    // The handle lets the callback outlive the shooter: once the shooter is gone, the ball reads
    // an idle pointer.
    white.pointer = [self = Handle<PoolDemoShooter>(this)] { return self ? self->Pointer() : PrimaryPointer{}; };
}

bool PoolDemoShooter::ReadyToShoot(const WhtieBallController& white) const {
    const PoolBall* ball = white.poolBall.Get();
    return white.canShoot && ball && ball->state == PoolBall::PlayState::PLAY;
}

void PoolDemoShooter::Next(Step step, float seconds) {
    step_ = step;
    // stepLength_ keeps the full duration while left_ counts down, so PULL can work out how far
    // along it is.
    left_ = stepLength_ = seconds;
}

void PoolDemoShooter::Drive() {
    PoolGameMaster* g = game.Get();
    WhtieBallController* white = g ? g->whiteBallController.Get() : nullptr;
    // Press and release are one-call signals, so both are cleared before a step may set them.
    pointer_.down = pointer_.up = false;
    if (!white || g->gameState != PoolGameMaster::GameState::PLAYING) {
        // The hold ends without an up, so leaving play doesn't signal a release.
        pointer_.held = false;
        return;
    }
    if (bound_ != white) Bind(*white);
    left_ -= time().deltaTime;
    Random& rnd = engine().random();
    Vec2 ball = white->object().Position();
    switch (step_) {
        case Step::WAIT:
            if (!ReadyToShoot(*white)) {
                // Redrawn while the ball can't be shot, so the thinking time starts to run once it
                // can.
                left_ = rnd.Range(thinkMin, thinkMax);
                return;
            }
            if (left_ > 0) return;
            pressAt_ = ball + Vec2{rnd.Range(-kPressSpread, kPressSpread), rnd.Range(-kPressSpread, kPressSpread)};
            // With the ball at (0, 0), a shot towards (1, 0) and strength 2, the finger ends at
            // (-2, 0).
            pullTo_ = ball - PlanShot(*white) * rnd.Range(pullMin, pullMax);
            Next(Step::PRESS, 0);
            break;
        case Step::PRESS:
            pointer_.down = pointer_.held = true;
            pointer_.world = pressAt_;
            Next(Step::HOLD, kHold);
            break;
        case Step::HOLD:
            if (left_ <= 0) Next(Step::PULL, kPull);
            break;
        case Step::PULL:
            // With 0.2 of the 0.5 seconds left the finger is 0.6 of the way. left_ can fall below
            // zero on the last call, hence the cap at 1.
            pointer_.world = Vec2::Lerp(pressAt_, pullTo_, std::min(1.0f, 1 - left_ / stepLength_));
            if (left_ <= 0) Next(Step::AIMED, kAimed);
            break;
        case Step::AIMED:
            pointer_.world = pullTo_;
            if (left_ <= 0) Next(Step::RELEASE, 0);
            break;
        case Step::RELEASE:
            pointer_.held = false;
            // The world position still holds pullTo_, so the release happens where the pull ended.
            pointer_.up = true;
            Next(Step::WAIT, 0);
            break;
    }
}

Vec2 PoolDemoShooter::PlanShot(const WhtieBallController& white) {
    PoolGameMaster& g = *game;
    Random& rnd = engine().random();
    const char* group = PoolGameMaster::GroupOf(g.currentTurn);
    std::vector<PoolBall*> own, black;
    for (auto& handle : g.poolBalls) {
        PoolBall* b = handle.Get();
        if (!b || b->state != PoolBall::PlayState::PLAY) continue;
        if (b->object().name == group) own.push_back(b);
        if (b->object().name == "black") black.push_back(b);
    }
    std::vector<PoolBall*>& targets = own.empty() ? black : own;
    Vec2 from = white.object().Position();
    // With no ball to aim at, a random direction still gives the demo a shot.
    if (targets.empty()) return Vec2::FromAngle(rnd.Range(0.0f, 360.0f));
    PoolBall* target = targets[size_t(rnd.Range(0, int(targets.size())))];
    Vec2 at = target->object().Position();
    auto* collider = target->GetComponent<CircleCollider>();
    // Two radii separate the centres of equal balls when they touch; without a circle collider,
    // 0.5 is used.
    float reach = 2 * (collider ? collider->Radius() : 0.25f);
    // Where the white ball must meet it to send it straight at a pocket: the pocket the cut is thinnest for.
    Vec2 best = (at - from).Normalized();
    // Below the lowest possible dot product, -1, so the first pocket replaces the starting guess.
    float straightest = -2;
    for (Object* hole : scene().FindAllWithTag("PoolHole")) {
        Vec2 toPocket = (hole->Position() - at).Normalized();
        // Aims at the point one reach behind the target as seen from the pocket. Target (0, 0),
        // pocket (5, 0) and reach 0.5 give (-0.5, 0); from (-3, 0) the aim is (1, 0) and the cut
        // is 1, dead straight.
        Vec2 aim = (at - toPocket * reach - from).Normalized();
        float cut = Vec2::Dot(aim, toPocket);
        if (cut > straightest) {
            straightest = cut;
            best = aim;
        }
    }
    // The error is added after the choice, so it spoils the shot but not the pick of pocket.
    return best.Rotated(rnd.Range(-aimError, aimError));
}

}  // namespace cp
