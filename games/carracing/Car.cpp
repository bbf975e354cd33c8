/*
 * Drives one racing car in fixed physics steps and counts its laps. In play, a step pushes the car
 * along its nose, takes the wanted direction from the stick or the next checkpoint, turns part of
 * the way toward it, then sets the wheels and skid effects. Grip, engine pitch, exhaust and shadow
 * are updated in both states. Trigger contacts advance the checkpoint count, which also picks a
 * bot's target, and a finished lap raises the score before the game master is told.
 */
#include "games/carracing/Car.h"

#include <algorithm>
#include <cmath>

#include "games/carracing/CarRacingGameMaster.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/draw/TrailRenderer.h"
#include "platform/overlay/Joystick.h"
#include "platform/overlay/Label.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tweens.h"

namespace cp {

namespace {

void Show(Object* o, bool on) {
    if (o && o->ActiveSelf() != on) o->SetActive(on);
}

}  // namespace

void Car::Awake() {
    state = State::READY;
    if (!engineSound) engineSound = GetComponent<AudioSource>();
    if (AudioSource* motor = engineSound.Get()) {
        motor->loop = true;
        motor->volume = 0;
        motor->Play();
    }
    ShowSkidmarks(false);
}

Rigidbody* Car::Body() const { return GetComponent<Rigidbody>(); }

Vec2 Car::Facing() const { return object().Up(); }

void Car::SetUp(Joystick* stick, Label* lapText, PLAYER playerID, TEAM seatTeam, bool bot, float acceleration) {
    player = playerID;
    team = seatTeam;
    isBOT = bot;
    joystick = stick;
    scoreText = lapText;
    accelerate = acceleration;
    score = 0;
    if (Label* text = scoreText.Get()) text->text = std::to_string(score);
}

void Car::Play() {
    state = State::PLAY;
    if (AudioSource* motor = engineSound.Get()) motor->SetVolume(engine().random().Range(0.2f, 0.4f));
}

void Car::Stop() {
    state = State::READY;
    if (AudioSource* motor = engineSound.Get()) motor->SetVolume(0);
}

Object* Car::NextCheckpoint() const {
    if (checkpoints.empty()) return nullptr;
    size_t next = size_t(numCompletedcheckpoint) < checkpoints.size() ? size_t(numCompletedcheckpoint) : 0;
    return checkpoints[next].Get();
}

// ---------------------------------------------------------------- each step

void Car::FixedUpdate() {
    Rigidbody* body = Body();
    // Skid, Grip and EngineSound use the body without a check of their own and depend on this
    // return.
    if (!body) return;
    if (state == State::PLAY) {
        if (isBOT)
            BotDrive();
        else
            HumanDrive();
        TurnWheels();
        Skid();
    }
    Grip();
    EngineSound();
    Show(exhaust.Get(), body->Velocity().SqrLength() > kExhaustSpeed);
    PlaceShadow();
}

void Car::BotDrive() {
    Object* next = NextCheckpoint();
    if (!next) return;
    Push();
    runDirection = next->Position() - object().Position();
    Turn();
}

void Car::HumanDrive() {
    Vec2 stick = joystick ? joystick->Direction() : Vec2{};
    // The limit is on the squared length: 0.1 means a deflection of about 0.32. At or below it the
    // car coasts and runDirection keeps its last value, so the front wheels still steer toward
    // that.
    if (stick.SqrLength() <= kStickDeadZone) return;
    Push();
    runDirection = stick;
    Turn();
}

void Car::Push() {
    if (Rigidbody* body = Body()) body->AddForce(Facing() * accelerate * time().fixedDeltaTime);
}

float Car::SteeringAngle() const {
    Vec2 facing = Facing();
    if (facing.SqrLength() == 0 || runDirection.SqrLength() == 0) return 0;
    // Rounding can carry the dot product just past 1, where acos gives NaN, so it is clamped
    // first.
    float cosine = std::clamp(Vec2::Dot(facing.Normalized(), runDirection.Normalized()), -1.0f, 1.0f);
    float d = std::acos(cosine) * kRad2Deg;
    // The cross product supplies the side that acos loses: nose (0, 1) and goal (-1, 0) give 90
    // degrees and a cross of +1, so +90. A goal straight behind has a cross of 0 and counts as
    // +180.
    return Vec2::Cross(facing, runDirection) >= 0 ? d : -d;
}

// A fixed share of the angle left, every step.
void Car::Turn() {
    Rigidbody* body = Body();
    if (!body) return;
    // With turningSpeed 2 and a 0.02 s step the share is 0.04, so 90 degrees left gives a 3.6
    // degree turn. The cap at 1 prevents overshoot on a long step.
    float share = std::clamp(turningSpeed * time().fixedDeltaTime, 0.0f, 1.0f);
    body->MoveRotation(body->Rotation() + SteeringAngle() * share);
}

void Car::Grip() {
    Rigidbody* body = Body();
    Vec2 side = object().Right();
    Vec2 v = body->Velocity();
    float slide = Vec2::Dot(v, side);
    // Takes off just the sideways part, 3 x 0.02 = 6% of it per step, and leaves forward speed
    // alone. The cap at 1 stops a long step from reversing the slide.
    body->SetVelocity(v - side * (slide * std::min(1.0f, sideGrip * time().fixedDeltaTime)));
}

void Car::TurnWheels() {
    float steer = std::clamp(SteeringAngle(), -kWheelLock, kWheelLock);
    for (const Handle<Object>& wheel : {FLWheel, FRWheel})
        if (Object* w = wheel.Get()) w->SetLocalRotation(steer);
}

// ---------------------------------------------------------------- slides and sound

void Car::Skid() {
    float dt = time().fixedDeltaTime;
    float slide = std::abs(Vec2::Dot(Body()->Velocity(), object().Right()));
    if (slide >= skidThreshold && !isShowSkidmarks) {
        ShowSkidmarks(true);
        skidmarkTimer = 0;
    }
    // The flag holds the sound back for kDriftGap seconds, so one long slide does not replay it
    // every step.
    if (slide >= kDriftSpeed && !isPlayedDriftSfx) {
        isPlayedDriftSfx = true;
        if (CarRacingGameMaster* game = CarRacingGameMaster::Instance)
            game->audio().PlaySound("drift", engine().random().Range(1.0f, 1.32f), 0.3f);
    }
    if (isPlayedDriftSfx) {
        driftSfxTimer += dt;
        if (driftSfxTimer >= kDriftGap) {
            isPlayedDriftSfx = false;
            driftSfxTimer = 0;
        }
    }
    if (isShowSkidmarks) {
        skidmarkTimer += dt;
        if (skidmarkTimer >= skidDelay) ShowSkidmarks(false);
    }
}

void Car::ShowSkidmarks(bool on) {
    isShowSkidmarks = on;
    if (Object* marks = skidmark.Get())
        for (TrailRenderer* trail : marks->GetComponentsInChildren<TrailRenderer>(true)) trail->emitting = on;
}

void Car::EngineSound() {
    AudioSource* motor = engineSound.Get();
    if (!motor) return;
    CarRacingGameMaster* game = CarRacingGameMaster::Instance;
    if (!game || !game->SoundOn()) {
        motor->SetVolume(0);
        return;
    }
    // Pitch follows speed squared: at speed 0.5 it is 2 x 0.25 = 0.5, and from about 0.67 up it
    // stays at 0.9.
    motor->SetPitch(std::clamp(engineSfxFactor * Body()->Velocity().SqrLength(), 0.3f, 0.9f));
}

void Car::PlaceShadow() {
    Object* s = shadow.Get();
    if (!s) return;
    float c = std::cos(angle * kDeg2Rad);
    // Scales the offset so that its length equals `length`: at 45 degrees c is 0.71 and a is 0.16,
    // giving about (0.16, -0.12). It is added to the car's position without the car's rotation, so
    // the shadow keeps its side as the car turns.
    float a = length / std::sqrt(1 + c * c);
    s->SetPosition(object().Position() + Vec2{a, -a * c});
}

// ---------------------------------------------------------------- laps

void Car::OnTriggerEnter(const Contact& contact) {
    Object* expected = NextCheckpoint();
    if (!expected || contact.other->name != expected->name) return;
    bool startLine = numCompletedcheckpoint == 0;
    numCompletedcheckpoint += 1;
    if (startLine && isJustFinishLap) {
        isJustFinishLap = false;
        score += 1;
        UpdateScoreUI();
        if (CarRacingGameMaster* game = CarRacingGameMaster::Instance) {
            game->HandleFinishOneLap(*this);
            Random& rng = engine().random();
            game->audio().PlaySound("applause", rng.Range(1.0f, 1.2f), rng.Range(0.3f, 0.6f));
        }
    }
    // Passing the last checkpoint only arms the lap; the score comes at the next start line. With
    // 4 checkpoints, the first lap is scored on the fifth contact in order.
    if (size_t(numCompletedcheckpoint) == checkpoints.size()) {
        isJustFinishLap = true;
        numCompletedcheckpoint = 0;
    }
}

void Car::UpdateScoreUI() {
    Label* text = scoreText.Get();
    if (!text) return;
    text->text = std::to_string(score);
    Tweens::Pulse(text->object().Parent(), 1.1f, 0.2f);
}

}  // namespace cp
