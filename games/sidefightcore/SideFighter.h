#pragma once
#include <cstdint>

#include "games/common/Fighter.h"
#include "match/GameMaster.h"
#include "platform/base/Event.h"
#include "platform/core/Component.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Label.h"
#include "platform/physics/Rigidbody.h"
#include "services/HealthUI.h"

namespace cp {

class FightRoundMaster;
class ShapeRenderer;

// What the one-button side-view fighters share: a seat, a button whose press
// is the fighter's action and whose release is its hop, a body that stands on
// the floor or (with a negative gravity scale) hangs from the ceiling, and
// health that slowly comes back. Shooting, hopping and dying are each game's.
class SideFighter : public Fighter {
public:
    enum class State : int32_t { READY = 0, PLAYING = 1, DIED = 2 };
    using DIFFICULTY_LEVEL = GameMaster::DIFFICULTY_LEVEL;

    static constexpr const char* kTag = "Player";
    // An empty bar fills again in this many seconds.
    static constexpr float kFullRegenSeconds = 120;

    // --- seat
    bool isBOT = false;
    Handle<Button> controlButton;
    Handle<HealthUI> healthUI;
    Handle<Label> scoreText;

    // --- body and health
    Handle<Rigidbody> rb;
    float maxHealth = 100;
    float currHealth = 100;
    float rehealthTimer = 0;
    bool isGravityDown = true;
    State state = State::READY;

    // The seat's part of a new fighter: its button (shown only for a person), bar and score.
    void SetUpSeat(Button* button, HealthUI* bar, Label* score, PLAYER p, TEAM t, bool bot, FightRoundMaster& game);

    void Play() override { state = State::PLAYING; }
    void Stop() override { state = State::READY; }
    virtual void Shoot() = 0;
    virtual void Jump() = 0;

    State GetState() const { return state; }
    bool IsPlaying() const { return state == State::PLAYING; }
    bool IsRivalOf(const SideFighter& other) const { return other.team != team; }
    // The fighter whose tree holds `o`, if any.
    static SideFighter* Of(Object* o);

    void Awake() override;
    void OnDestroy() override;

protected:
    bool GameIsPlaying() const;
    // Gravity points down for this fighter (a ceiling fighter's points up).
    void RefreshGravity();
    // 1/120 of the maximum each whole second of play.
    void Regenerate(float dt);
    void UpdateHealthUI();
    // The sprite flashes `flash` and back, `times` pairs of `half` seconds each way.
    static void Flash(ShapeRenderer* sprite, Color own, Color flash, float half, int times);

private:
    void UnbindButton();

    Handle<FightRoundMaster> game_;
    Handle<Button> boundButton_;
    Event<>::Token pressToken_ = 0, releaseToken_ = 0;
};

}  // namespace cp
