#pragma once
#include <cstdint>
#include <optional>

#include "match/GameMaster.h"
#include "match/RoundContext.h"
#include "platform/base/Event.h"
#include "platform/base/Handle.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/physics/RayHit.h"

namespace cp {

class Button;
class Random;
class Knife;
class Label;

// One seat's shooter at its corner with five knives. A press throws the
// loaded knife; the next is loaded a second later. It is out once its last
// knife has left or one of its knives has hit a bomb. A bot looks along its
// line of fire every `shootRayTime` and throws when the log itself is there,
// and will still be clear where the knife lands once the log has turned; when
// the clock leaves barely time for the knives it still has, any wood will do.
// Below HARD, a bot's throw follows what it saw a moment later.
class KnifeShootPlayer : public Component {
public:
    enum class State : int32_t { READY = 0, PLAY = 1, STOP = 2 };

    static constexpr float kRayLength = 3;
    // How much room a bot wants around where its knife will land.
    static constexpr float kClearance = 0.22f;
    // Time a bot allows per knife left, beyond the reload, before it stops being choosy.
    static constexpr float kHurryMargin = 0.5f;

    bool isAI = false;
    Handle<Object> sensor;
    PLAYER player = PLAYER::BLUE;
    GameMaster::TEAM team = GameMaster::TEAM::BLUE;
    Handle<Button> controlButton;
    Handle<Label> scoreText, remainKnifeText;
    int32_t score = 0;
    int32_t maxKnife = 5;
    int32_t remain = 5;
    bool isLoaded = false;
    Handle<Knife> currentKnife;
    float loadingTime = 1;
    float loadingTimer = 0;
    Template knifeTemplate;
    float shootRayTime = 0.2f;
    float shootRayTimer = 0;
    State state = State::READY;
    GameMaster::DIFFICULTY_LEVEL level = GameMaster::DIFFICULTY_LEVEL::EASY;

    void SetUp(Button* button, Label* scoreLabel, Label* remainLabel, GameMaster::TEAM seatTeam, PLAYER seat,
               bool bot, const RoundContext& round);
    void LoadKnife();
    void ShootKnife();
    void ShootRaycast();
    void IncreaseScore();
    void Stop();
    int32_t GetScore() const { return score; }
    void SetScore(int32_t value) { score = value; }
    PLAYER GetPlayer() const { return player; }
    GameMaster::TEAM GetTeam() const { return team; }

    void Start() override { LoadKnife(); }
    void Update() override;
    void OnDestroy() override { Unsubscribe(); }

private:
    static float RandomShootRayTime(Random& random, GameMaster::DIFFICULTY_LEVEL level);
    static float ReactionTime(GameMaster::DIFFICULTY_LEVEL level);
    RayHit LookAlongTheLine() const;
    // `ofBombs`: only no bomb may be there.
    bool ClearWhenItArrives(const Object& log, Vec2 point, bool ofBombs = false) const;
    // Too little time left to wait for clear wood for every knife still in hand.
    bool Hurried() const;
    void ShowRemain(bool on);
    void Unsubscribe();

    std::optional<float> throwIn_;  // seen an opening: the throw follows this much later
    Handle<Button> subscribed_;
    Event<>::Token pressToken_ = 0;
};

}  // namespace cp
