#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "games/tankcore/TankShooter.h"
#include "match/PlayerScoreList.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Canvas.h"
#include "platform/core/Component.h"
#include "platform/overlay/Label.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "services/AudioManager.h"
#include "services/DelayExecuter.h"
#include "services/Map.h"

namespace cp {

class GameMaster;
class OneButtonTank;

// The round both tank games play: an arena chosen (or drawn in a tournament),
// one tank per joined seat, a timed round, a point per kill, and a destroyed
// tank back at its seat's start point a few seconds later.
class TankArenaMaster : public Component {
public:
    enum class GameState : int32_t { MENU = 0, PREPARE = 1, PLAYING = 2, PAUSING = 3, END_ROUND = 4 };
    struct MapHolder {
        int32_t ID = 0;
        Template mapPrefabTrans;
    };
    // What belongs to one seat, in the order BLUE, RED, YELLOW, GREEN.
    struct SeatWiring {
        Template playerPrefab;
        Handle<Object> playerPoint;
        Handle<Button> fireButton;
        Handle<Label> scoreText;  // inside a parent shown and pulsed as a whole
    };

    static constexpr float kStartDelay = 0.1f;
    static constexpr float kCreateDelay = 0.2f;
    static constexpr float kRespawnDelay = 3;
    static constexpr float kMusicVolume = 0.4f;
    static inline int32_t scorePerKill = 1;

    Handle<Canvas> canvas;
    Handle<AudioManager> audioManager;
    std::vector<MapHolder> mapHolders;
    Handle<Map> map;
    int32_t mapIndexSelected = -1;
    std::array<SeatWiring, 4> seats;
    Handle<Label> bottomTimerText, topTimerText;
    Handle<Object> mapSelectionPanelTrans;
    Handle<Button> map1Button, map2Button, map3Button, map4Button;

    GameState gameState = GameState::MENU;
    int32_t totalSubRoundMustComplete = 1;
    int32_t currentSubRound = 1;
    float roundTime = 60;
    float roundTimer = 0;
    std::vector<Handle<Object>> livePlayers, diedPlayers;
    PlayerScoreList playerScoreList = PlayerScoreList::AllSeats();
    DelayExecuter delayExecuter{this};

    void Start() override;
    void Update() override;

    // --- round flow
    void PlayGame();
    void PrepareSubRound();
    void StartRound();
    void StartSubRound();
    void EndSubRound();
    void EndRound();
    virtual void StopPlayers() = 0;
    void DestroyAllPlayers();
    void CreateMap();
    void DestroyMap();
    void CreatePlayers();
    // None while the game is pausing or the round is over.
    OneButtonTank* CreatePlayer(PLAYER playerID);

    // --- events
    void HandleMapSelectButtonClick(int32_t mapButtonID);
    void HandlePlayerDeadEvent(OneButtonTank& destroyedTank, const TankShooter& killTank);

    // --- screen
    void UpdateScoreUI(PLAYER playerID);
    void UpdateTimerUI();
    void HideAllUIControl();
    virtual void SubcribeUiEvent();
    PlayerScoreList GetSortedPlayerScoreList() const { return playerScoreList.SortedDescending(); }

    // Runs `task` after `time` seconds of game time, unless the game is gone by then.
    void ExecuteAfterTime(float time, std::function<void()> task);

    // --- sound: effects play only while the match's sound switch is on
    bool SoundOn() const;
    void PlaySound(const std::string& clip);
    void PlaySound(const std::string& clip, float pitch);
    void PlaySound(const std::string& clip, float pitch, float volume);

    SeatWiring& Seat(PLAYER p) { return seats[size_t(p)]; }
    static GameMaster* Gm();
    static const char* TankName(PLAYER p);

protected:
    // Wires a new tank to its seat's controls.
    virtual void SetUpTank(OneButtonTank& tank, PLAYER playerID) = 0;
    // The score's parent after a kill.
    virtual void PulseScore(Object& holder) = 0;
    // The game's own controls hidden before the round.
    virtual void HideGameControls() {}
    virtual void OnSubRoundStarted() {}
    virtual void AfterRoundReported() {}

private:
    void ShowMapSelection(bool on);
    void SetClocksShown(bool on);

    bool playRequested_ = false;
};

}  // namespace cp
