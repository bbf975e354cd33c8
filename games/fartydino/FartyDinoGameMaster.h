#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "games/common/PartyGame.h"
#include "platform/core/Template.h"

namespace cp {

class Button;
class Dino;
class Level;

// Farty dino: each joined seat's dinosaur hangs at its own place, BLUE and
// GREEN falling down, RED and YELLOW falling up, and flaps through the gaps
// of the cactus pairs that scroll in. A gap passed is a point, a cactus is
// death. No clock: the round ends 2 s after the last dino has died.
class FartyDinoGameMaster : public PartyGame<FartyDinoGameMaster> {
public:
    static constexpr float kCreateDelay = 0.2f;
    static constexpr float kEndDelay = 2;

    int32_t totalSubRoundMustComplete = 1;
    int32_t currentSubRound = 1;
    std::array<Template, 4> dinoTemplates;  // by seat
    std::array<Vec2, 4> sprawnPositions{};
    std::array<Handle<Button>, 4> jumpButtons;  // by seat: blueJumpButton ... greenJumpButton
    Handle<Level> level;
    std::vector<Handle<Dino>> livePlayers;
    std::vector<Handle<Dino>> diedPlayers;

    FartyDinoGameMaster() { hasClock = false; }

    void CreatePlayer(PLAYER player) override;
    void CreatePlayer(PLAYER player, Vec2 sprawnPos);
    void DestroyAllPlayers();
    void HideAllUIControl();
    void HandlePlayerDeadEvent(Dino* diedPlayer);
    Dino* DinoOf(PLAYER player) const;

protected:
    // Straight into the countdown.
    void BeginGame() override { PlayGame(); }
    void ResetField() override;
    void OnPlay() override;
    void OnStop() override;
    void AfterReport() override { audio().PlaySound("victory"); }
};

}  // namespace cp
