/*
 * Connects seats to colours, colours to flippers, and goals to points and new balls. A button
 * press goes through WorkedBy and raises the signal of each colour the seat works, while a
 * detector raises a single colour's signal after a delay. Ball_PinBall reports goals and lost
 * balls here; both destroy the ball, and during play a lost one is replaced immediately, a scored
 * one after a pause. HideField switches off all detectors, so it has to run before CreatePlayer,
 * which switches on those that bots need.
 */
#include "games/pinball/PinBallGameMaster.h"

#include "games/pinball/BallDetector.h"
#include "games/pinball/Flipper.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/overlay/Button.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace cp {

namespace {

void Show(Object* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

// ---------------------------------------------------------------- who works what

std::vector<PLAYER> PinBallGameMaster::WorkedBy(PLAYER seat) const {
    // Only BLUE and RED take over a partner's colour: with just those two joined, BLUE also gets
    // YELLOW and RED also gets GREEN. YELLOW and GREEN work their own colour alone.
    std::vector<PLAYER> colours{seat};
    if (seat == PLAYER::BLUE && !SeatOf(PLAYER::YELLOW).joined) colours.push_back(PLAYER::YELLOW);
    if (seat == PLAYER::RED && !SeatOf(PLAYER::GREEN).joined) colours.push_back(PLAYER::GREEN);
    return colours;
}

// The detector and flipper enums number the corners differently (TOP_RIGHT is 2 here but 1 in
// Flipper::TYPE), so the two are matched through the colour, not by a cast.
PLAYER PinBallGameMaster::ColourOf(BALL_DETECTOR detector) {
    switch (detector) {
        case BALL_DETECTOR::TOP_LEFT: return PLAYER::RED;
        case BALL_DETECTOR::BOTTOM_LEFT: return PLAYER::GREEN;
        case BALL_DETECTOR::TOP_RIGHT: return PLAYER::YELLOW;
        case BALL_DETECTOR::BOTTOM_RIGHT: return PLAYER::BLUE;
    }
    return PLAYER::BLUE;
}

PinBallGameMaster::Delay PinBallGameMaster::FlipDelay(DIFFICULTY_LEVEL level) {
    switch (level) {
        case DIFFICULTY_LEVEL::EASY: return {0.1f, 0.4f};
        case DIFFICULTY_LEVEL::MEDIUM: return {0.1f, 0.3f};
        case DIFFICULTY_LEVEL::HARD: return {0.05f, 0.15f};
    }
    return {0.1f, 0.3f};
}

Flipper* PinBallGameMaster::FlipperOf(PLAYER colour) const {
    for (const auto& flipper : flippers)
        if (flipper && Flipper::Colour(flipper->type) == colour) return flipper.Get();
    return nullptr;
}

BallDetector* PinBallGameMaster::DetectorOf(PLAYER colour) const {
    for (const auto& detector : ballDetectors)
        if (detector && ColourOf(detector->ballDetector) == colour) return detector.Get();
    return nullptr;
}

Button* PinBallGameMaster::ButtonOf(PLAYER seat) const { return ComponentOf<Button>(SeatOf(seat).control); }

// ---------------------------------------------------------------- the round

void PinBallGameMaster::SetUpGame() { scene().physics().SetGravity(kSideways); }

void PinBallGameMaster::HideField() {
    HideBouncies();
    for (const auto& detector : ballDetectors)
        if (detector) Show(&detector->object(), false);
}

void PinBallGameMaster::ResetField() {
    HideField();
    if (Object* ball = currentBall.Get()) scene().Destroy(ball);
    currentBall = nullptr;
}

void PinBallGameMaster::CreatePlayer(PLAYER p) {
    const Seat& seat = SeatOf(p);
    for (PLAYER colour : WorkedBy(p)) {
        if (Flipper* flipper = FlipperOf(colour)) flipper->SetUpColor(p);
        if (BallDetector* detector = DetectorOf(colour)) Show(&detector->object(), seat.isBot);
    }
    Button* button = ButtonOf(p);
    // Bots get no button handlers; their detectors raise the signals instead.
    if (seat.isBot || !button) return;
    button->onPress.Add(*this, [this, p] { Press(p); });
    button->onRelease.Add(*this, [this, p] { Release(p); });
}

void PinBallGameMaster::Press(PLAYER seat) {
    for (PLAYER colour : WorkedBy(seat)) onMouseDown[size_t(colour)]();
}

void PinBallGameMaster::Release(PLAYER seat) {
    for (PLAYER colour : WorkedBy(seat)) onMouseUp[size_t(colour)]();
}

void PinBallGameMaster::OnPlay() {
    CreateBall();
    audio().PlaySound("whistle");
}

void PinBallGameMaster::OnStop() { audio().PlaySound("victory"); }

// ---------------------------------------------------------------- the ball

void PinBallGameMaster::CreateBall() {
    if (!IsPlaying() || !ballTemplate) return;
    PopServeMarker();
    Object* ball = scene().Instantiate(ballTemplate, &object(), {0, 0});
    // BallDetector reacts to this name alone.
    ball->name = "Ball";
    currentBall = ball;
    // Up or down the middle line, leaning a little to one half or the other.
    Random& random = engine().random();
    bool up = random.Range(0, 2) == 1;
    float x = random.Range(-0.2f, 0.2f);
    float y = up ? random.Range(0.5f, 1.0f) : random.Range(-1.0f, -0.5f);
    // With the ball's mass of 0.1, an impulse of 0.5 to 1 along y gives a speed of 5 to 10, with
    // up to 2 sideways.
    if (auto* body = ball->GetComponent<Rigidbody>()) body->AddImpulse({x, y});
}

void PinBallGameMaster::PopServeMarker() {
    Object* marker = sprawnPoint.Get();
    if (!marker) return;
    // A growth still running from the last serve would fight the new one over the scale.
    scene().tweens().KillAll(marker);
    marker->SetLocalScale(0.5f);
    scene().tweens().Scale(marker, 1.0f, 0.1f).SetEase(Ease::IN_BOUNCE);
}

void PinBallGameMaster::BallInGoal(Object& ball, const std::string& goal) {
    // A ball already marked for destruction must not score again or bring a second serve.
    if (ball.IsDestroyed()) return;
    if (IsPlaying()) {
        IncreaseScore(goal == "GoalLeft" ? TEAM::BLUE : TEAM::RED);
        CreateGoalVfx(ball.Position());
        audio().PlaySound("goal", engine().random().Range(0.8f, 1.2f), 0.8f);
    }
    scene().Destroy(&ball);
}

void PinBallGameMaster::BallLost(Object& ball) {
    if (ball.IsDestroyed()) return;
    Log::Warning("Pinball: the ball left the table at " + std::to_string(ball.Position().x) + ", " +
                 std::to_string(ball.Position().y) + "; served again");
    scene().Destroy(&ball);
    CreateBall();
}

void PinBallGameMaster::IncreaseScore(TEAM team) {
    // No ball follows when CreditPair returns false.
    if (!IsPlaying() || !CreditPair(team)) return;
    AfterWhilePlaying(kServeAfterGoal, [this] {
        // Tested when the pause ends, not at the goal: with a roundTime of 60, a goal at 30.5 s
        // left finds 29.5 here and brings the bumpers.
        if (roundTimer < roundTime / 2) ShowBouncies();
        CreateBall();
    });
}

void PinBallGameMaster::CreateGoalVfx(Vec2 at) {
    if (!goalEffect) return;
    scene().Instantiate(goalEffect, &object(), at);
}

// ---------------------------------------------------------------- bumpers

void PinBallGameMaster::ShowBouncies() {
    // Without this each later goal would replay the growth.
    if (isShownBouncies) return;
    for (const auto& bumper : bouncies)
        if (Object* o = bumper.Get()) {
            o->SetActive(true);
            Tweens::GrowIn(o, kBumpersIn, Ease::OUT_QUAD);
        }
    isShownBouncies = true;
}

void PinBallGameMaster::HideBouncies() {
    for (const auto& bumper : bouncies)
        if (Object* o = bumper.Get()) {
            o->SetLocalScale(0.0f);
            o->SetActive(false);
        }
    isShownBouncies = false;
}

// ---------------------------------------------------------------- bots

void PinBallGameMaster::HandleBallTriggerAI(BALL_DETECTOR detector) {
    Delay delay = FlipDelay(Round().difficultyLevel);
    // On HARD the flip comes 0.05 to 0.15 s after the ball enters and, with the 0.5 s hold, the
    // release after 0.55 to 0.65 s.
    After(engine().random().Range(delay.min, delay.max), [this, detector] { AiFlipControl(detector); });
}

// Signals one colour, not the whole seat, so a bot working both flippers of an end moves just the
// one whose detector saw the ball.
void PinBallGameMaster::AiFlipControl(BALL_DETECTOR detector) {
    size_t colour = size_t(ColourOf(detector));
    onMouseDown[colour]();
    After(kBotHold, [this, colour] { onMouseUp[colour](); });
}

}  // namespace cp
