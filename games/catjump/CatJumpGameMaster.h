#pragma once
#include <array>
#include <vector>

#include "games/common/PartyGame.h"
#include "platform/base/Vec2.h"
#include "platform/core/Template.h"

namespace cp {

class Cat;
class FollowCamera;

// Cat jump: a climbing race up a tower of platforms. The view rises ever
// faster after a short grace; a cat below its bottom edge is out. A point for
// each landing higher than the cat's best; the round ends with the clock or
// when no cat is left.
class CatJumpGameMaster : public PartyGame<CatJumpGameMaster> {
public:
    static constexpr float kCreateDelay = 0.2f;
    static constexpr float kFlyDelay = 3;
    static constexpr float kScorePulseHold = 0.5f;
    // How far beyond the view's edges platforms are still drawn.
    static constexpr float kDrawMargin = 1;

    // --- the climbing view
    Handle<Object> autoFlyObject;
    float autoFlyStartSpeed = 0.2f;
    float autoFlySpeed = 0.2f;
    float autoFlyMaxSpeed = 1;
    float speedUpFactor = 0.05f;
    bool isAutoFlying = false;
    Handle<FollowCamera> followCamera;
    Handle<Object> deadSensorTrans;
    Vec2 screenBounds;
    Handle<Object> backgroundTrans;

    // --- the tower
    Template platformTemplate;
    int totalPlatform = 300;
    Vec2 platformStartPos{0, 3.5f};
    float platformGapBase = 2.5f;
    std::vector<Handle<Object>> platforms;
    // Wall-clock milliseconds the last CreatePlatforms took.
    double platformsCreateMs = 0;

    // --- seats
    std::array<Template, 4> catTemplates;
    std::vector<Handle<Object>> sprawnPoints;
    std::vector<Handle<Cat>> livePlayers, diedPlayers;
    // The bots' level as the match has it now (a flash match draws it anew for each bot).
    DIFFICULTY_LEVEL botLevel = DIFFICULTY_LEVEL::EASY;

    void DestroyAllPlayers();
    std::vector<Handle<Object>> GetSprawnPoints();
    Cat* SpawnCat(PLAYER player, Vec2 at);
    void RemoveCollisionBetweenPlayers();
    void CreatePlatforms();
    // The platforms that have come within reach of the view turn solid, lowest
    // first; those near the view are drawn, the rest are not.
    void UpdatePlatformsWithView();
    void StartAutoFlyObj() { isAutoFlying = true; }
    void StopAutoFlyObj() { isAutoFlying = false; }
    void HandleIncreaseScoreEvent(PLAYER playerID);
    void HandlePlayerDieEvents(Cat& diedPlayer);
    void StopPlayers();
    // How far above the aimed-at platform a bot aims, drawn for its level.
    float BotReach();
    static const char* CatName(PLAYER p);

protected:
    void SetUpGame() override;
    void ResetField() override;
    void CreatePlayer(PLAYER p) override;
    void OnPlay() override;
    void OnPlaying(float dt) override;
    // Once a cat has fallen and none is left (a round without cats runs its clock).
    bool AllOut() const override { return !diedPlayers.empty() && livePlayers.empty(); }
    void OnStop() override;
    void AfterReport() override { audio().PlaySound("victory"); }
    void OnDestroy() override;

private:
    // Where the main camera looks (it follows the fly object while the round plays).
    Vec2 ViewCentre() const;
    void PlaceWithView();
    void ResetView();

    // Platforms in order of height: [0, nextToSwitchOn_) are solid, [shownFrom_, shownTo_) drawn.
    size_t nextToSwitchOn_ = 0, shownFrom_ = 0, shownTo_ = 0;
};

}  // namespace cp
