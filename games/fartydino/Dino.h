#pragma once
#include <cstdint>

#include "games/common/ButtonHook.h"
#include "match/GameMaster.h"
#include "match/RoundContext.h"
#include "platform/base/Handle.h"
#include "platform/base/Random.h"
#include "platform/core/Template.h"
#include "services/DelayExecuter.h"

namespace cp {

class Button;
class FlapBody;
class Label;
class Object;
class Rigidbody;

// One seat's dinosaur. It hangs still through the countdown, then falls
// towards its own side; each press sends it the other way with a puff of
// wind. Leaving a gap's score area earns a point; touching a cactus kills.
// A bot jumps when it sinks into the danger zone of the next gap, when it
// touches the ground, and otherwise once a second; some seconds in (fewer on
// easier levels) it starts to react a physics step late.
class Dino : public Component {
public:
    enum class State : int32_t { READY = 0, PLAYING = 1, DEAD = 2 };

    static constexpr float JUMP_AMOUNT = 10;
    static constexpr float kFastReaction = 0.001f;
    static constexpr float kRemoveAfter = 2;
    static constexpr float kDeathSpin = 200;
    static constexpr Vec2 kDeathPush{100, 250};

    PLAYER playerID = PLAYER::BLUE;
    GameMaster::TEAM team = GameMaster::TEAM::BLUE;
    Handle<Object> teamIdentify;  // shown only in a two-against-two
    Handle<Object> FartVfx;       // the puff at each jump; the child "FartVfx" unless set
    Template fartCloud;           // a cloud of wind left behind at each jump
    Handle<Label> scoreText;
    Handle<Button> jumpButton;
    Handle<Rigidbody> rb;
    bool isFlyUp = true;
    int32_t score = 0;
    State state = State::READY;
    bool isBOT = false;
    float autoJumpTime = 1;
    float autoJumpTimer = 0;
    float aiDelayJumpTime = kFastReaction;
    float aiDelayJumpTimer = 0;
    bool aiTriggerJump = false;
    DelayExecuter delayExecuter{this};

    void SetUp(Button* jumpButton, Label* scoreText, PLAYER playerID, const RoundContext& round);
    void Play();
    void Stop() { state = State::READY; }
    void Jump();
    void Die();
    GameMaster::TEAM GetTeam() const { return team; }
    PLAYER GetPlayer() const { return playerID; }
    State GetState() const { return state; }
    int32_t GetScore() const { return score; }
    // Seconds into its life at which a bot of that level starts to react late.
    static float SlowDownAfter(Random& random, GameMaster::DIFFICULTY_LEVEL level);

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnTriggerExit(const Contact& contact) override;
    void OnCollisionEnter(const Contact& contact) override;

private:
    bool Playing() const { return state == State::PLAYING; }
    FlapBody* Flap() const;
    void Puff();
    void ShowScore();

    ButtonHook press_;
    GameMaster::DIFFICULTY_LEVEL level_ = GameMaster::DIFFICULTY_LEVEL::EASY;
};

}  // namespace cp
