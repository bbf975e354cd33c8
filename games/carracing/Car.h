#pragma once
#include <cstdint>
#include <vector>

#include "match/GameMaster.h"
#include "platform/base/Handle.h"
#include "platform/base/Vec2.h"
#include "platform/core/Component.h"

namespace cp {

class AudioSource;
class Joystick;
class Label;
class Object;
class Rigidbody;
class TrailRenderer;

// One seat's car. Pushed along its nose and turned toward where it wants to
// go: the seat's stick for a person, the next checkpoint for a bot. It counts
// its laps by passing the track's checkpoints in order, leaves skid marks
// when it slides, and hums an engine whose pitch follows its speed.
class Car : public Component {
public:
    enum class State : int32_t { READY = 0, PLAY = 1 };
    using TEAM = GameMaster::TEAM;

    static constexpr float kStickDeadZone = 0.1f;  // squared deflection
    static constexpr float kWheelLock = 45;
    static constexpr float kDriftSpeed = 1.5f;
    static constexpr float kDriftGap = 2;
    static constexpr float kExhaustSpeed = 0.2f;  // squared

    // --- seat
    PLAYER player = PLAYER::BLUE;
    TEAM team = TEAM::BLUE;
    bool isBOT = false;
    Handle<Joystick> joystick;
    Handle<Label> scoreText;

    // --- driving
    float accelerate = 300;
    float turningSpeed = 2;
    // Tyre grip: the share of sideways speed lost per second (the rest slides).
    float sideGrip = 3;
    Vec2 runDirection;
    std::vector<Handle<Object>> checkpoints;
    int numCompletedcheckpoint = 0;
    bool isJustFinishLap = false;
    int score = 0;

    // --- looks and sound
    Handle<Object> skidmark;
    float skidThreshold = 1;
    float skidDelay = 0.5f;
    bool isShowSkidmarks = false;
    float skidmarkTimer = 0;
    float engineSfxFactor = 2;
    float driftSfxTimer = 0;
    bool isPlayedDriftSfx = false;
    Handle<AudioSource> engineSound;
    Handle<Object> exhaust;
    Handle<Object> shadow;
    float length = 0.2f;
    float angle = 45;
    Handle<Object> FLWheel, FRWheel;

    State state = State::READY;

    void SetUp(Joystick* stick, Label* lapText, PLAYER playerID, TEAM seatTeam, bool bot, float acceleration);
    void SetUpCheckpoint(const std::vector<Handle<Object>>& trackPoints) { checkpoints = trackPoints; }
    void Play();
    void Stop();
    int GetScore() const { return score; }
    void SetScore(int laps) { score = laps; }
    TEAM GetTeam() const { return team; }
    PLAYER GetPlayer() const { return player; }
    State GetState() const { return state; }
    void UpdateScoreUI();
    Rigidbody* Body() const;
    Vec2 Facing() const;
    // The signed angle, in degrees, from the nose to `runDirection` (positive anticlockwise).
    float SteeringAngle() const;
    Object* NextCheckpoint() const;

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(const Contact& contact) override;

private:
    void BotDrive();
    void HumanDrive();
    void Push();
    void Turn();
    void Grip();
    void TurnWheels();
    void Skid();
    void ShowSkidmarks(bool on);
    void EngineSound();
    void PlaceShadow();
};

}  // namespace cp
