#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "match/IGameMaster.h"
#include "match/PlayerScoreList.h"
#include "platform/base/Handle.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Canvas.h"
#include "platform/overlay/Label.h"
#include "services/AudioManager.h"
#include "services/DelayExecuter.h"

namespace cp {

// The round every party game plays: set up the seats, count down, run the
// clock, stop, and hand the sorted scores over exactly once. A game fills in
// the hooks; the flow and its guarantees stay here.
class PartyGameMaster : public IGameMaster {
public:
    enum class GameState : int32_t { MENU = 0, PREPARE = 1, PLAYING = 2, PAUSING = 3, GOAL = 4, END_ROUND = 5 };
    using TEAM = GameMaster::TEAM;
    using DIFFICULTY_LEVEL = GameMaster::DIFFICULTY_LEVEL;

    // What the round keeps of one seat; `control` and `scoreText` are the template's wiring.
    struct Seat {
        bool joined = false;
        bool isBot = false;
        TEAM team = TEAM::BLUE;
        Handle<Object> control;   // shown only for a person's seat
        Handle<Label> scoreText;  // inside a holder that is shown and pulsed as a whole
    };

    static constexpr int32_t kPauseAtRight = 1;

    // --- design-time
    float startDelay = 0.1f;
    float roundTime = 60;
    bool hasClock = true;
    float musicVolume = 0.4f;
    // The main camera's half-height while this game plays; the driver sets it back for the next.
    float cameraSize = 5;
    Handle<Canvas> canvas;
    Handle<Label> topTimerText, bottomTimerText;
    std::array<Seat, 4> seats;
    // A how-to-play card for games that open with one (see BeginWithGuide).
    Handle<Object> guidePanelTrans;
    Handle<Button> closeGuidePanelButton;
    // When set, the stored int under this key turns 1 once the guide has closed, and
    // from then on the game starts without it.
    std::string guideShownKey;
    static constexpr float kGuideSeconds = 3;

    // --- round
    Handle<AudioManager> audioManager;
    PlayerScoreList playerScoreList = PlayerScoreList::AllSeats();
    GameState gameState = GameState::MENU;
    float roundTimer = 0;
    DelayExecuter delayExecuter{this};

    void BindRound(RoundContext context) override;
    const RoundContext& Round() const { return round_; }
    Seat& SeatOf(PLAYER p) { return seats[size_t(p)]; }
    // The seat's control as the kind of control the game gave it (none if it has none).
    template <class T>
    T* SeatControl(PLAYER p) const {
        Object* control = SeatOf(p).control.Get();
        return control ? control->GetComponent<T>() : nullptr;
    }
    const Seat& SeatOf(PLAYER p) const { return seats[size_t(p)]; }
    bool IsPlaying() const { return gameState == GameState::PLAYING; }
    bool Reported() const { return reported_; }
    // Never empty: the template's player, or a silent one.
    AudioManager& audio();

    void Start() override;
    void Update() override;

    void PlayGame() override;
    void PrepareSubRound() override;
    void StartRound() override;
    void StartSubRound() override;
    void EndSubRound() override;
    void EndRound() override;

    PlayerScoreList GetSortedPlayerScoreList() const { return playerScoreList.SortedDescending(); }
    // The seat's score text shows its score; `pulse` for a change the players should notice.
    void WriteScore(PLAYER p, bool pulse = false);
    void UpdateTimerUI();
    // The guide grows in; its button or 3 s later closes it, and the game plays once.
    void ShowGuidePanel();
    void HideGuidePanel();
    // Runs `task` after `seconds` of game time unless the game is gone by then.
    void After(float seconds, std::function<void()> task);

protected:
    // Right after the round is bound, before the game is first drawn: hide what must not show yet.
    virtual void HideField() {}
    // After the round is bound and the overlay is on the panels' camera.
    virtual void SetUpGame() {}
    // How the game gets going; by default PlayGame after `startDelay`.
    virtual void BeginGame();
    // For BeginGame of a game that opens with its guide: the guide after `startDelay`.
    void BeginWithGuide();
    // The field made ready before the seats are created.
    virtual void ResetField() {}
    virtual void CreatePlayer(PLAYER p) = 0;
    virtual void OnRoundStarted() {}
    virtual void OnPlay() {}
    virtual void OnPlaying(float dt) { (void)dt; }
    // True when the round may end before its clock (everybody out).
    virtual bool AllOut() const { return false; }
    virtual void OnStop() {}
    virtual void AfterReport() {}
    // The score map handed over; the sorted score table unless a game says otherwise.
    virtual PlayerScoreList ScoresToReport() const { return GetSortedPlayerScoreList(); }

    void ShowSeatUi(PLAYER p, bool on);
    void ShowClocks(bool on);

private:
    RoundContext round_;
    bool reported_ = false;
};

}  // namespace cp
