#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "games/common/PartyGame.h"
#include "games/flapcore/PickupSpawner.h"
#include "platform/core/Template.h"

namespace cp {

class Bird;
class Button;

// Cute bird: a closed arena with spikes along the floor and the ceiling, a
// bird per joined seat (BLUE and GREEN falling down, RED and YELLOW up) and
// gems that appear about once a second. A gem is a point; a spike kills, and
// the seat's bird comes back at its start point 3 s later. 60 s on the clock.
class CuteBirdGameMaster : public PartyGame<CuteBirdGameMaster> {
public:
    static constexpr std::string_view GAME_NAME = "CuteBird";
    static constexpr float kCreateDelay = 0.2f;
    static constexpr float kRespawnDelay = 3;

    int32_t totalSubRoundMustComplete = 1;
    int32_t currentSubRound = 1;
    std::array<Template, 4> birdTemplates;  // by seat
    // By seat: bluePlayerPoint ... greenPlayerPoint.
    std::array<Handle<Object>, 4> playerPoints;
    std::array<Handle<Button>, 4> controlButtons;
    Template gemTemplate;
    // createGemTime / createGemTimer: a gem 0.8 .. 1.2 s after the last one, in x -8..8, y -3..3.
    PickupSpawner gems;
    std::vector<Handle<Bird>> livePlayers;
    std::vector<Handle<Bird>> diedPlayers;

    // Seen from a little further out, so the overlay (seat buttons included) sits round the arena rather than over it.
    static constexpr float kCameraSize = 6.4f;

    CuteBirdGameMaster() {
        roundTime = 60;
        cameraSize = kCameraSize;
    }

    void CreatePlayer(PLAYER player) override;
    // A bird for the seat at its start point; none once the round is over.
    Bird* SpawnBird(PLAYER player);
    void DestroyAllPlayers();
    void StopPlayers();
    void HideAllUIControl();
    void CreateGem();
    void HandleIncreaseScoreEvent(PLAYER player);
    void UpdateScoreUI(PLAYER player);
    void HandlePlayerDeadEvent(Bird* diedPlayer);
    Bird* BirdOf(PLAYER player) const;

protected:
    void ResetField() override { DestroyAllPlayers(); }
    void OnPlay() override;
    void OnPlaying(float dt) override;
    void OnStop() override;
    void AfterReport() override { audio().PlaySound("victory"); }
};

}  // namespace cp
