#pragma once
#include <cstdint>
#include <vector>

#include "match/PlayerScoreList.h"
#include "platform/core/Component.h"
#include "platform/base/Handle.h"
#include "platform/core/Object.h"

namespace cp {

class AudioManager;
class Canvas;
class Hockey4_Buck;
class Hockey4_PaddleTouchpad;
class Label;
class TouchPad;

// Air hockey for two pairs: BLUE with YELLOW on the right half against RED
// with GREEN on the left. A goal scores for both seats of the pair; after
// `roundTime` seconds the counts are the round's scores.
class Hockey4GameMaster : public Component {
public:
    enum class GameState : int32_t { MENU = 0, PREPARE = 1, PLAYING = 2, PAUSING = 3, GOAL = 4, END_ROUND = 5 };

    static inline Hockey4GameMaster* Instance = nullptr;
    static constexpr const char* GAME_NAME = "Hockey4Game";
    static constexpr int32_t kBlueTeam = 0;
    static constexpr int32_t kRedTeam = 1;
    static constexpr float kStartDelay = 0.1f;
    static constexpr float kMusicVolume = 0.5f;
    static constexpr float kHomeAfterGoal = 3;
    static constexpr float kServeAfterGoal = 4;

    Handle<AudioManager> audioManager;
    Handle<Object> bluePlayerTrans, redPlayerTrans, yellowPlayerTrans, greenPlayerTrans;
    Handle<Object> bluePlayerPoint, redPlayerPoint, yellowPlayerPoint, greenPlayerPoint;
    Handle<TouchPad> blueTouchpad, redTouchpad, yellowTouchpad, greenTouchpad;
    Handle<Label> blueScoreText, redScoreText, yellowScoreText, greenScoreText;
    Handle<Object> buckTrans;
    Handle<Canvas> canvas;
    Handle<Label> topTimerText, bottomTimerText;
    Handle<Object> goalPanelTrans;
    std::vector<Handle<Hockey4_PaddleTouchpad>> livePlayers;
    std::vector<Handle<Hockey4_PaddleTouchpad>> diedPlayers;
    PlayerScoreList playerScoreList = PlayerScoreList::AllSeats();
    GameState gameState = GameState::MENU;
    int32_t totalSubRoundMustComplete = 1;
    int32_t currentSubRound = 1;
    float roundTime = 60;
    float roundTimer = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void PlayGame();
    void PrepareSubRound();
    void CreatePlayers();
    void CreatePlayer(PLAYER playerID);
    void ResetBall();
    void StartRound();
    void StartSubRound();
    void EndSubRound();
    void EndRound();
    void StopPlayers();
    void HideAllUIs();
    void HideAllPlayers();
    void UpdateTimerUI();
    // 0: the BLUE pair scores, 1: the RED pair.
    void IncreaseScore(int32_t team);
    PlayerScoreList GetSortedPlayerScoreList() const { return playerScoreList.SortedDescending(); }

    Hockey4_PaddleTouchpad* PaddleOf(PLAYER p) const;
    Hockey4_Buck* Buck() const;
    Label* ScoreTextOf(PLAYER p) const;
    // A sound of the table, when sound is on.
    void PlaySound(const char* name, float pitch = 1);

private:
    Object* PaddleObjectOf(PLAYER p) const;
    Object* StartPointOf(PLAYER p) const;
    TouchPad* TouchpadOf(PLAYER p) const;
    void ShowScore(PLAYER seat, int32_t value);
};

}  // namespace cp
