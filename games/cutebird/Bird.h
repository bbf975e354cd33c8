#pragma once
#include <cstdint>

#include "games/flapcore/ButtonHook.h"
#include "match/GameMaster.h"
#include "match/RoundContext.h"
#include "platform/base/Handle.h"
#include "platform/core/Template.h"

namespace cp {

class Button;
class FlapBody;
class Label;
class Rigidbody;

// One seat's bird. It hangs still until play starts, then falls towards its
// own side; each press stops it and pushes it against its gravity and along
// the way it faces. It turns round at the side borders, scores a point per
// gem and dies on a spike. A bot just flaps at random intervals.
class Bird : public Component {
public:
    enum class State : int32_t { READY = 0, PLAYING = 1, DIED = 2 };

    static constexpr float kShrinkTime = 0.5f;

    bool isBOT = false;
    PLAYER playerID = PLAYER::BLUE;
    GameMaster::TEAM team = GameMaster::TEAM::BLUE;
    Handle<Button> controlButton;
    Handle<Label> scoreText;
    float jumpForceY = 100;
    float jumpForceX = 30;
    bool isGravityDown = true;
    bool isFacingRight = false;
    State state = State::READY;
    float aiFlyTime = 0.2f;
    float aiFlyTimer = 0;
    Template trailUnit;  // a feather left behind at each flap

    void SetUp(Button* controlButton, Label* scoreText, PLAYER playerID, const RoundContext& round);
    void Play();
    void Stop() { state = State::READY; }
    void Fly();
    void Die();
    PLAYER GetPlayer() const { return playerID; }
    GameMaster::TEAM GetTeam() const { return team; }
    State GetState() const { return state; }

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const Contact& contact) override;
    void OnTriggerEnter(const Contact& contact) override;

private:
    bool Playing() const { return state == State::PLAYING; }
    FlapBody* Flap() const;
    Rigidbody* Body() const;
    void Face(bool right, float scaleX);

    ButtonHook press_;
};

}  // namespace cp
