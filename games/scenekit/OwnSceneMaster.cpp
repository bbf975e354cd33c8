/*
 * Runs the menu flow around a game: Start wires the buttons, hides the panels and opens the home
 * menu, and from then on button clicks and the Escape key lead to the same pause, resume and exit
 * methods. Which panel is active serves as the state, so there is no separate state variable to
 * keep in step. A derived game supplies the rounds and calls CloseGame at the end, which records
 * the result and brings up the winner and, later, the end-of-match panel.
 */
#include "games/scenekit/OwnSceneMaster.h"

#include "panels/TransitionPanel.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceServices.h"
#include "platform/core/Scene.h"
#include "platform/input/InputRouter.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace cp {

void OwnSceneMaster::Awake() { Instance = this; }

void OwnSceneMaster::OnDestroy() {
    // If another master has woken since, Instance is already its own and must survive this one's
    // end.
    if (Instance == this) Instance = nullptr;
}

void OwnSceneMaster::Start() {
    if (TransitionPanel::Instance) TransitionPanel::Instance->FadeOut();
    // Called for its side effect: the audio player is found or created before the first click
    // needs it.
    audio();
    SubcribeUiEvent();
    HideAllPanels();
    ShowHomeMenu();
}

void OwnSceneMaster::Update() {
    bool down = engine().inputRouter().IsKeyDown("Escape");
    // Acts only on the frame the key goes down; held for ten frames, it still counts as one press.
    if (down && !escapeDown_) Escape();
    escapeDown_ = down;
}

void OwnSceneMaster::Escape() {
    // The else chain matters: PauseGame shows the pausing panel, so separate checks would resume
    // in the same press. With none of these three panels showing, the key does nothing.
    if (IsShown(pauseControlPanelTrans)) {
        audio().PlaySound("click");
        PauseGame();
    } else if (IsShown(pausingPanelTrans)) {
        audio().PlaySound("click");
        ResumeGame();
    } else if (IsShown(homeMenuPanelTrans)) {
        audio().PlaySound("click");
        ExitGame();
    }
}

AudioManager& OwnSceneMaster::audio() {
    if (!audioManager) audioManager = GetComponent<AudioManager>();
    if (!audioManager) audioManager = object().AddComponent<AudioManager>();
    return *audioManager;
}

void OwnSceneMaster::Wire(const Handle<Button>& button, std::function<void()> fn) {
    Button* b = button.Get();
    // An unlinked button is skipped, so a scene may leave some of them out.
    if (!b) return;
    b->onClick.Add(*this, [this, fn = std::move(fn)] {
        audio().PlaySound("click");
        fn();
    });
}

void OwnSceneMaster::After(float seconds, std::function<void()> fn) {
    delayExecuter.Execute(seconds, [fn = std::move(fn)](const DelayExecuter::Parameters&) { fn(); });
}

// The delayed calls run as this game's routines, so this drops them too.
void OwnSceneMaster::StopPendingSteps() { StopAllRoutines(); }

void OwnSceneMaster::SubcribeUiEvent() {
    Wire(exitGameButton, [this] { ExitGame(); });
    Wire(pauseButton, [this] { PauseGame(); });
    Wire(resumeButton_Pausing, [this] { ResumeGame(); });
    Wire(replayButton_Pausing, [this] { ReplayGame(); });
    Wire(replayButton_EndMatch, [this] { ReplayGame(); });
    Wire(menuButton_Pausing, [this] {
        // ShowHomeMenu only turns the home panel on, so hiding the pausing panel and restoring the
        // time scale are left to the derived game's CancelRound.
        CancelRound();
        ShowHomeMenu();
    });
    Wire(menuButton_EndMatch, [this] {
        ClearTable();
        HideAllPanels();
        ShowHomeMenu();
    });
}

void OwnSceneMaster::Show(const Handle<Object>& panel, bool on) {
    if (Object* o = panel.Get()) o->SetActive(on);
}

bool OwnSceneMaster::IsShown(const Handle<Object>& panel) const {
    Object* o = panel.Get();
    return o && o->ActiveInHierarchy();
}

bool OwnSceneMaster::IsPausedByMenu() const { return IsShown(pausingPanelTrans) && scene().clock().timeScale == 0; }

void OwnSceneMaster::HideAllPanels() {
    // The two winner texts are not in this list; ShowWinner switches them off itself before
    // choosing one.
    for (const Handle<Object>* panel : {&homeMenuPanelTrans, &pauseControlPanelTrans, &pausingPanelTrans,
                                        &playingPanelTrans, &winnerPanelTrans, &endMatchPanelTrans})
        Show(*panel, false);
}

void OwnSceneMaster::ShowHomeMenu() { Show(homeMenuPanelTrans, true); }

void OwnSceneMaster::ExitGame() {
    if (options.loadScene)
        options.loadScene("Game");
    else
        engine().LoadScene("Game");
}

void OwnSceneMaster::PauseGame() {
    Show(pauseControlPanelTrans, false);
    Show(pausingPanelTrans, true);
    // Delays from After count game time, so an end-of-match panel still due waits out the pause as
    // well.
    scene().clock().timeScale = 0;
}

void OwnSceneMaster::ResumeGame() {
    Show(pauseControlPanelTrans, true);
    Show(pausingPanelTrans, false);
    scene().clock().timeScale = 1;
}

void OwnSceneMaster::Vibrate() { engine().device().Vibrate(-1); }

void OwnSceneMaster::ShowWinner() {
    Show(winnerPanelTrans, true);
    // Both go off first, so the banner of an earlier game does not linger when the other seat wins
    // or there are no scores.
    Show(blueWinnerTextTrans, false);
    Show(redWinnerTextTrans, false);
    PlayerScoreList sorted = GetSortedPlayerScoreList();
    if (sorted.empty()) return;
    // The first entry wins even on equal scores: at 5-5 with BLUE entered first, BLUE is shown as
    // the winner.
    PLAYER winner = sorted.begin()->first;
    if (winner != PLAYER::BLUE && winner != PLAYER::RED) return;
    const Handle<Object>& text = winner == PLAYER::BLUE ? blueWinnerTextTrans : redWinnerTextTrans;
    std::string score =
        std::to_string(playerScoreList.Get(PLAYER::BLUE)) + " : " + std::to_string(playerScoreList.Get(PLAYER::RED));
    if (Label* text = finalScoreText.Get()) text->text = score;
    if (Label* text = endMatchResultText.Get()) text->text = std::string(PlayerName(winner)) + " wins  " + score;
    if (Object* o = text.Get()) {
        o->SetActive(true);
        // A pulse still running from an earlier showing would go on changing the scale, so it is
        // stopped before the scale is reset and the new pulse starts.
        scene().tweens().KillAll(o);
        o->SetLocalScale(1.0f);
        Tweens::Pulse(o, 2, 0.3f, 10);
    }
}

void OwnSceneMaster::AnnounceResult() {
    PlayerScoreList sorted = GetSortedPlayerScoreList();
    std::string winner = sorted.empty() ? "NONE" : PlayerName(sorted.begin()->first);
    lastResult_ = std::string(SceneName()) + " => winner " + winner + " " +
                  std::to_string(playerScoreList.Get(PLAYER::BLUE)) + "-" +
                  std::to_string(playerScoreList.Get(PLAYER::RED));
    // OwnSceneDemo waits for this count to rise above zero before it takes the way home.
    ++gamesEnded_;
    Log::Info(lastResult_);
}

void OwnSceneMaster::CloseGame() {
    AnnounceResult();
    Vibrate();
    ShowWinner();
    After(kEndMatchDelay, [this] { Show(endMatchPanelTrans, true); });
    audio().StopMusic();
}

}  // namespace cp
