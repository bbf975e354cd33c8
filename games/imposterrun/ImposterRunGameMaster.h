#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "games/common/PartyGame.h"
#include "platform/core/Template.h"

namespace cp {

class Button;
class FollowCamera;
class Imposter;
class Rigidbody;

// Imposter run: a gravity-flipping race along a corridor. The view follows a
// pace object that speeds up to the runners' own speed and stops near the
// end; a runner that falls behind the left edge of the view, or touches a
// death area, dies. The first runner through the door ends the race with a
// bonus; otherwise it ends when every runner is dead, or once the pace has
// stopped and no runner has moved on for `stuckSeconds` (a runner held up
// for good would keep the round open for ever). No clock.
class ImposterRunGameMaster : public PartyGame<ImposterRunGameMaster> {
public:
    static inline int32_t scoreFirstFinish = 6;
    static constexpr float kCreateDelay = 0.2f;
    static constexpr float kStuckMove = 0.05f;  // what counts as moving on, in units
    static constexpr const char* kBestScoreKey = "IMPOSTER_RUN_BEST_SCORE";

    Handle<Object> autoRunObject;
    Handle<Rigidbody> autoRunRb;
    float maxDistanceAutoRun = 195;
    bool enableAutoRun = false;
    float autoRunStartSpeed = 4;
    float autoRunMaxSpeed = 5;
    float autoRunAcceleration = 0.1f;  // units per second, each second
    float stuckSeconds = 3;
    Handle<Object> dieSensorTrans;
    Handle<FollowCamera> followCamera;
    Vec2 screenBounds;
    std::array<Template, 4> runnerTemplates;  // by seat
    std::array<Vec2, 4> sprawnPoints{};
    std::array<Handle<Button>, 4> controlButtons;  // by seat: blueControlButton ... greenControlButton
    int32_t totalSubRoundMustComplete = 1;
    int32_t currentSubRound = 1;
    std::vector<Handle<Imposter>> livePlayers;
    std::vector<Handle<Imposter>> diedPlayers;
    Handle<Imposter> finisher;

    ImposterRunGameMaster() { hasClock = false; }

    void CreatePlayer(PLAYER player) override;
    void CreatePlayer(PLAYER player, Vec2 sprawnPos);
    const std::array<Vec2, 4>& GetSprawnPoints();
    void DestroyAllPlayers();
    void RemoveCollisionBetweenPlayers();
    void HideAllUIControl();
    void StartAutoRunObj();
    void StopAutoRunObj();
    void StopPlayers();
    void HandlePlayerDieEvents(Imposter* diedPlayer);
    void HandleFinishRace(Imposter* finishPlayer);
    int32_t GetBestScore();
    void SaveBestScore(int32_t score);
    Imposter* RunnerOf(PLAYER player) const;
    // Seconds since a live runner last moved on, counted once the pace has stopped.
    float StillFor() const { return stillFor_; }

    void Start() override;
    void FixedUpdate() override;

protected:
    void ResetField() override;
    void OnPlay() override;
    void OnPlaying(float dt) override;
    void OnStop() override;
    void AfterReport() override { audio().PlaySound("victory"); }

private:
    void WatchForStuckRunners(float dt);
    void SettleScores();

    float stillFor_ = 0;
    std::array<float, 4> lastX_{};  // by seat: where each runner was when it last moved on
};

}  // namespace cp
