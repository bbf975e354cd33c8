#pragma once
#include <cstdint>

#include "games/battleship/BattleMap.h"
#include "games/common/PartyGame.h"
#include "games/scenekit/OwnSceneMaster.h"
#include "match/GameMaster.h"

namespace cp {

// The sea battle in its own scene: BLUE and then RED place their fleets,
// then they take turns firing at each other's map until one fleet is sunk.
// A hit or a repeated cell fires again, a miss passes the turn. Against the
// computer (ONE_PLAYER) RED places and fires by itself.
class BattleshipGameMaster : public PartyGame<BattleshipGameMaster, OwnSceneMaster> {
public:
    enum class GameState : int32_t { MENU = 0, PREPARE = 1, PLAYING = 2, PAUSING = 3, END_ROUND = 4 };
    using PLAYER_MODE = GameMaster::PLAYER_MODE;

    static constexpr float kFirstTurnDelay = 1, kAdDelay = 0.3f, kShuffleStep = 0.2f;

    // --- design-time
    Handle<BattleMap> blueBattleMap, redBattleMap;
    Handle<Button> play1PButton, play2PButton;
    Handle<Object> placeShipPanelTrans, bluePlaceShipPanel, redPlaceShipPanel;
    Handle<Button> blueAutoPlaceButton, blueFinishPlaceShipButton, redAutoPlaceButton, redFinishPlaceShipButton;
    Handle<Label> blueScoreText, redScoreText;
    Handle<Object> blueTurnPanel, redTurnPanel, arrowTrans;
    // Where RED's placement buttons stand while the computer places its fleet.
    Handle<Object> computerPlacingTrans;

    GameState gameState = GameState::MENU;
    PLAYER prevTurn = PLAYER::BLUE;
    PLAYER_MODE playMode = PLAYER_MODE::ONE_PLAYER;

    BattleshipGameMaster() { playerScoreList = {{PLAYER::BLUE, 0}, {PLAYER::RED, 0}}; }

    void Start() override;
    void SubcribeUiEvent() override;
    void HideAllPanels() override;
    const char* SceneName() const override { return "SeaBattleGame"; }

    void PlayGame();
    void PrepareRound();
    void PlaceShip_BLUE();
    void PlaceShip_RED();
    Routine AutoPlaceShip_RED();
    void StartRound();
    void HandleFireEvent(BattleMap::FireState fireStatus);
    void ChangeTurn();
    Routine AutoFireByCPU_RED();
    // The computer's shot at `target`: a random cell not yet fired at.
    Routine AutoFire(Handle<BattleMap> target);
    void ShowYourTurnPanel(PLAYER player);
    void UpdateScoreUIs(PLAYER player);
    void EndRound();
    void ReplayGame() override;
    void CancelRound() override;
    void ClearTable() override { HideMaps(); }
    void HidePlaceShipButtonByPlayer(PLAYER player);
    void HideAllYourTurnPanel();

    bool IsPlaying() const { return gameState == GameState::PLAYING; }
    // Out of sight and deaf to the pointer, behind the home menu.
    void HideMaps();
    // The map `player` fires at.
    BattleMap* TargetOf(PLAYER player) const;

private:
    void Play(PLAYER_MODE mode);
    void FinishPlacement(PLAYER player);
    // The group holding a side's placement buttons.
    void ShowPlaceShipButtons(PLAYER player, bool on = true);
    // Stops everything still to come of the game being left: the computer's
    // routines, the delayed turn display and the shots on their way.
    void StopPlay();
    // The side on turn fires (again): its target map takes shots.
    void ArmTurn(PLAYER player);
};

}  // namespace cp
