#pragma once
#include <functional>
#include <string>

#include "games/scenekit/OwnSceneRegistry.h"
#include "match/PlayerScoreList.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Label.h"
#include "services/AudioManager.h"
#include "services/DelayExecuter.h"

namespace cp {

// What the games with a scene of their own share: their menus (home, pause
// control, pausing, playing, winner, end of match), pausing by the time
// scale, the winner display, the way home, and the one line each finished
// game writes, e.g. "Pool8BallGame => winner BLUE 8-5". Their sounds play
// whatever the match's switches say.
class OwnSceneMaster : public Component {
public:
    // The scene's game, for whoever watches a run from outside (soak, chaos, tests).
    static inline OwnSceneMaster* Instance = nullptr;
    static constexpr float kEndMatchDelay = 5;

    // --- design-time
    Handle<AudioManager> audioManager;
    Handle<Object> homeMenuPanelTrans, pauseControlPanelTrans, pausingPanelTrans, playingPanelTrans, winnerPanelTrans,
        endMatchPanelTrans;
    Handle<Button> exitGameButton, pauseButton, resumeButton_Pausing, replayButton_Pausing, menuButton_Pausing,
        replayButton_EndMatch, menuButton_EndMatch;
    Handle<Object> blueWinnerTextTrans, redWinnerTextTrans;
    // The final score under the winner's banner.
    Handle<Label> finalScoreText;
    // Who won and by what, on the end-of-match card.
    Handle<Label> endMatchResultText;
    OwnSceneOptions options;

    PlayerScoreList playerScoreList;
    DelayExecuter delayExecuter{this};

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    // Escape pauses a running game, resumes a paused one, and at the home menu takes the way home.
    void Update() override;

    virtual void SubcribeUiEvent();
    virtual void HideAllPanels();
    virtual void PauseGame();
    void ResumeGame();
    // From either replay button: the same game again, from its start.
    virtual void ReplayGame() = 0;
    // From the pausing menu: the game is left, then the home menu shows.
    virtual void CancelRound() = 0;
    void ShowWinner();
    // Highest first; equal scores keep the order the seats were entered in (BLUE before RED).
    PlayerScoreList GetSortedPlayerScoreList() const { return playerScoreList.SortedDescending(); }

    virtual const char* SceneName() const = 0;
    int GamesEnded() const { return gamesEnded_; }
    const std::string& LastResult() const { return lastResult_; }
    bool IsShown(const Handle<Object>& panel) const;
    // Paused by the pause button, waiting on the pausing panel.
    bool IsPausedByMenu() const;

protected:
    // Never empty: the scene's player, or one made for it.
    AudioManager& audio();
    // Each click plays "click", then runs `fn` while this game lives.
    void Wire(const Handle<Button>& button, std::function<void()> fn);
    // `fn` after `seconds` of game time, unless the game is left or restarted first.
    void After(float seconds, std::function<void()> fn);
    // Drops every step still waiting: delayed calls and routines of this game.
    void StopPendingSteps();
    static void Show(const Handle<Object>& panel, bool on);
    void ShowHomeMenu();
    // What the end-of-match menu button clears away before the home menu shows.
    virtual void ClearTable() {}
    void ExitGame();
    void Vibrate();
    // What every finished game does: the result line, one vibration, the
    // winner display, the end-of-match panel 5 s later, and the music stops.
    void CloseGame();

private:
    void AnnounceResult();
    void Escape();

    int gamesEnded_ = 0;
    std::string lastResult_;
    bool escapeDown_ = false;
};

}  // namespace cp
