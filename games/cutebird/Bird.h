#pragma once
#include <cstdint>
#include <optional>

#include "games/common/ButtonHook.h"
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
// gem and dies on a spike. A bot flaps at random intervals; from MEDIUM up it
// also looks ahead, flaps clear of the spikes and flies at the gems it sees
// ahead, a HARD one further ahead.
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
    GameMaster::DIFFICULTY_LEVEL level = GameMaster::DIFFICULTY_LEVEL::EASY;
    // How far from the middle its centre may go before a spike has it (the arena's).
    float spikeReach = 4;
    // Room a looking bot keeps from that at least.
    static constexpr float kSpikeMargin = 0.25f;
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
    // +1 while its flaps carry it towards +x, -1 towards -x.
    float Heading() const;
    // Its distance towards its own spikes from the middle, now and `t` s on if it does not flap.
    float Depth() const;
    float DepthAfter(float t) const;
    // How far from the middle a looking bot lets itself go.
    float Room() const;
    // How high a flap from here carries it.
    float FlapRise() const;
    // +1 while it falls down, -1 while it falls up; and how hard.
    float Fall() const;
    float Pull() const;
    // Whether the bot flaps this frame (the timer is due or a look ahead asks for it).
    bool BotFlaps() const;
    // The depth of the nearest gem at most `sight` ahead (that it can climb to in time, if it judges that).
    std::optional<float> TargetDepth(float sight, bool judgesReach) const;

    ButtonHook press_;
};

}  // namespace cp
