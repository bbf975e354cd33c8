#pragma once
#include <cstdint>
#include <vector>

#include "match/GameMaster.h"
#include "match/PlayerScoreList.h"
#include "platform/core/Component.h"
#include "platform/base/Handle.h"
#include "platform/core/Template.h"

namespace cp {

class AudioManager;
class Canvas;
class Joystick;
class Label;
class Object;
class PongBorder;
class PongPaddle;

// Four-sided pong: each joined seat guards one side of a square table with
// `initScore` lives; balls come from the centre every `timeCreateBall`
// seconds, a ball in a seat's goal costs it a life, and a seat out of lives
// has its side walled up. After `roundTime` seconds the lives left are the
// round's scores.
class PongGameMaster : public Component {
public:
    enum class GameState : int32_t { MENU = 0, PREPARE = 1, PLAYING = 2, PAUSING = 3, GOAL = 4, END_ROUND = 5 };

    static inline PongGameMaster* Instance = nullptr;
    static constexpr float kStartDelay = 0.2f;
    static constexpr float kFirstBallDelay = 1;
    static constexpr float kMusicVolume = 0.4f;

    Handle<AudioManager> audioManager;
    Handle<PongBorder> topBorder, bottomBorder, leftBorder, rightBorder;
    Handle<PongPaddle> bluePlayer, redPlayer, yellowPlayer, greenPlayer;
    Template ballTemplate;
    float timeCreateBall = 5;
    float timerCreateBall = 0;
    Handle<Joystick> blueJoystick, redJoystick, yellowJoystick, greenJoystick;
    Handle<Label> blueScoreText, redScoreText, yellowScoreText, greenScoreText;
    Handle<Label> topTimerText, bottomTimerText;
    Handle<Canvas> canvas;
    std::vector<Handle<PongPaddle>> livePlayers;
    std::vector<Handle<PongPaddle>> diedPlayers;
    PlayerScoreList playerScoreList = PlayerScoreList::AllSeats();
    int32_t initScore = 10;
    GameState gameState = GameState::MENU;
    int32_t totalSubRoundMustComplete = 1;
    int32_t currentSubRound = 1;
    float roundTime = 60;
    float roundTimer = 0;
    float oneSecondTimer = 0;
    std::vector<Handle<Object>> ballList;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void PlayGame();
    void PrepareSubRound();
    void StartRound();
    void StartSubRound();
    void EndSubRound();
    void EndRound();

    void DecreaseScore(PLAYER player);
    void HandlePlayerDieEvent(PongPaddle* diedPlayer);
    void CreateBall();
    void CreatePlayers();
    void CreatePlayer(PLAYER player);
    void HideAllUIs();
    void HideAllPlayers();
    void StopPlayers();
    void UpdateTimerUI();
    PlayerScoreList GetSortedPlayerScoreList() const { return playerScoreList.SortedDescending(); }

    PongPaddle* PaddleOf(PLAYER player) const;
    PongBorder* BorderOf(PLAYER player) const;
    Joystick* JoystickOf(PLAYER player) const;
    Label* ScoreTextOf(PLAYER player) const;
    // A sound of the table, when sound is on.
    void PlaySound(const char* name);

private:
    void WriteLives(PLAYER player);
};

}  // namespace cp
