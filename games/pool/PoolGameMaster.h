#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "games/pool/PoolBall.h"
#include "games/pool/WhtieBallController.h"
#include "games/common/PartyGame.h"
#include "games/scenekit/OwnSceneMaster.h"
#include "platform/core/Template.h"

namespace cp {

// Eight-ball pool for BLUE and RED in its own scene. BLUE owns the "blue"
// balls and RED the "red" ones from the start; each ball of a group that
// drops scores for its owner, whoever sank it. Sinking one of your own
// without a foul shoots again. The black wins after all seven of your own,
// and loses at any other time.
class PoolGameMaster : public PartyGame<PoolGameMaster, OwnSceneMaster> {
public:
    enum class GameState : int32_t { MENU = 0, PREPARE = 1, PLAYING = 2, PAUSING = 3, BALL_IN_HOLE = 4, END_ROUND = 5 };
    enum class Turn : int32_t { BLUE = 0, RED = 1 };

    static constexpr float kRecoverDelay = 0.6f;

    // --- design-time
    Template targetBallsPrefabTrans, whiteBallsPrefabTrans;
    Handle<Object> ballStartPoint_LEFT, ballStartPoint_RIGHT;
    Handle<Button> play2PButton;
    Handle<Label> blueScoreText, redScoreText;
    Handle<Object> blueYourTurnTrans, redYourTurnTrans;

    Handle<Object> targetBalls, whiteBall;
    std::vector<Handle<PoolBall>> poolBalls;
    float timer = 0;
    float timeCheckMovement = 0.2f;
    bool isAllBallStopped = true;
    Handle<WhtieBallController> whiteBallController;
    int blueTotalShoot = 0, redTotalShoot = 0;
    int maxScore = 8;
    GameState gameState = GameState::MENU;
    Turn currentTurn = Turn::RED;
    bool isInvalidStartShoot = false;
    bool isFirstContactChecked = false;
    bool isChangeTurnChecked = false;
    bool isAGoodFinishedShoot = false;
    bool isWhiteBallDropped = false;
    bool isBackBallDropped = false;

    PoolGameMaster() { playerScoreList = PlayerScoreList::AllSeats(); }

    void Update() override;
    void SubcribeUiEvent() override;
    const char* SceneName() const override { return "Pool8BallGame"; }

    void PlayGame();
    void PrepareRound();
    void StartRound();
    void EndRound();
    // Pausing also lets go of a pull in progress, so no shot leaves while the game stands still.
    void PauseGame() override;
    void CancelRound() override;
    void ReplayGame() override;
    void ClearTable() override { DestroyBalls(); }

    void CreateBalls();
    void DestroyBalls();
    bool IsAllBallStopped() const;
    void ChangeTurnProcess();

    void HandleWhiteBallContactOtherBallEvent(const std::string& ballName);
    void HandleBallRoledInHoleEvent(const std::string& ballName);
    void HandleShootWhiteBallEvent();

    void UpdateScoreUI();
    void UpdateScoreUI(PLAYER player);
    void ShowYourturn(PLAYER player);

    static PLAYER PlayerOf(Turn turn) { return turn == Turn::BLUE ? PLAYER::BLUE : PLAYER::RED; }
    static Turn Other(Turn turn) { return turn == Turn::BLUE ? Turn::RED : Turn::BLUE; }
    // The group a player owns: "blue" or "red".
    static const char* GroupOf(Turn turn) { return turn == Turn::BLUE ? "blue" : "red"; }

private:
    void ClearShotFlags();
    void BringBallsToRest();
    // Back where it stood before the last shot, a moment from now.
    void RecoverWhiteBallLater();
    void RouteBallEvents();
    void ResetCamera();
    void WriteScore(PLAYER player);
};

}  // namespace cp
