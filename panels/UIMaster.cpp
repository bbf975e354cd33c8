/*
 * Switches the overlay's panels on and off and turns the match driver's announcements into
 * displays. Follow hooks the handlers to the driver. Page changes go through ShowPanel, which
 * clears the overlay before it lights one panel, while the winner and champion displays are laid
 * over what is already there. Timed displays run as routines or delayed calls, so they work on
 * copies of their data. Other panels reach this object through Instance, set in Awake.
 */
#include "panels/UIMaster.h"

#include "panels/ChampionPanel.h"
#include "panels/EndMatchPanel.h"
#include "panels/PanelKit.h"
#include "panels/PauseControlPanel.h"
#include "panels/PlusScorePanel.h"
#include "panels/TransitionPanel.h"
#include "panels/WinnerPanel.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "services/AudioMaster.h"

namespace cp {

void UIMaster::Awake() { Instance = this; }

void UIMaster::Start() { ShowPanel(PANEL::HOME_MENU); }

RoundUi UIMaster::MakeRoundUi() {
    RoundUi out;
    out.uiCamera = uiCamera;
    // The callbacks hold a handle instead of a bare pointer, so a call made after this manager is
    // gone does nothing.
    Handle<UIMaster> self(this);
    out.showPauseControl = [self](int32_t position) {
        if (!self) return;
        self->ShowPanel(PANEL::PAUSE_CONTROL);
        self->SetPauseControlButtonPosition(position);
    };
    out.hidePauseControl = [self] {
        if (self) self->HidePanel(PANEL::PAUSE_CONTROL);
    };
    out.leaveToGameList = [self] {
        if (!self) return;
        PanelKit::Sound("back");
        if (GameMaster* gm = GameMaster::Instance) gm->EndGames();
        self->ShowPanel(PANEL::GAME_SELECTION);
    };
    return out;
}

// Each reaction belongs to this panel manager and goes with it.
void UIMaster::Follow(GameMaster& driver) {
    // Turns a member function pointer into a callable for the driver's events. Arguments are
    // passed on as lvalues, so a handler can take them by value or const reference, but not by
    // rvalue reference.
    auto mine = [this](auto react) {
        return [this, react](auto&&... args) { (this->*react)(args...); };
    };
    driver.roundUi = MakeRoundUi();
    driver.onStarted.Add(*this, mine(&UIMaster::OnDriverStarted));
    driver.onPrivacyDialogWanted.Add(*this, mine(&UIMaster::ShowPrivacyDialog));
    driver.onGameStarting.Add(*this, mine(&UIMaster::HideAllPanel));
    driver.onCurtainWanted.Add(*this, [](bool close, float seconds) { MoveCurtain(close, seconds); });
    driver.onWinnersDecided.Add(*this, mine(&UIMaster::ShowRoundResult));
    driver.onPlusScoresWanted.Add(*this, mine(&UIMaster::ShowPlusScores));
    driver.onMatchOver.Add(*this, mine(&UIMaster::ShowEndMatch));
    driver.onMedalsWanted.Add(*this, mine(&UIMaster::ShowTrophys));
    driver.onMatchLeft.Add(*this, mine(&UIMaster::OnMatchLeft));
}

void UIMaster::OnDriverStarted() {
    if (TransitionPanel::Instance) TransitionPanel::Instance->FadeOut();
    if (GameMaster::Instance && GameMaster::Instance->isTesting)
        HideAllPanel();
    else
        ShowPanel(PANEL::HOME_MENU);
}

void UIMaster::ShowPrivacyDialog(bool wanted) {
    if (wanted)
        ShowPrivacyPolicyPanel();
    else
        HidePrivacyPolicyPanel();
}

// The curtain's slide in; the driver times the swap behind it.
void UIMaster::MoveCurtain(bool close, float seconds) {
    TransitionPanel* curtain = TransitionPanel::Instance;
    if (!curtain) return;
    // Only opening uses the given seconds; closing takes the curtain's own default of 0.2 seconds.
    if (close)
        curtain->FadeIn();
    else
        curtain->FadeOut(seconds);
}

void UIMaster::ShowRoundResult(const std::vector<PLAYER>& winners, bool tie) {
    if (tie)
        ShowPanel(PANEL::TIE);
    else
        ShowWinners(winners);
}

void UIMaster::ShowPlusScores(const PlayerScoreList& plusScores, const std::function<void()>& then) {
    HidePanel(PANEL::WINNER);
    ShowScores(plusScores, then);
}

// The plus-points of a match the player has left are not counted out behind the home menu.
void UIMaster::OnMatchLeft() {
    // The sequence runs its callback only after the last score, so stopping it early also means
    // that `then` is not called.
    StopRoutine(plusScores_);
    plusScores_ = 0;
}

void UIMaster::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UIMaster::SetOn(const Handle<Object>& panel, bool on) {
    if (Object* o = panel.Get()) o->SetActive(on);
}

Object* UIMaster::PanelOf(PANEL panel) const {
    switch (panel) {
        case PANEL::PAUSE_CONTROL: return pauseControlPanelTrans.Get();
        case PANEL::HOME_MENU: return homeMenuPanelTrans.Get();
        case PANEL::SETTING: return settingPanelTrans.Get();
        case PANEL::PLAYER_MODE: return playerModePanelTrans.Get();
        case PANEL::INFOMATION: return informationPanelTrans.Get();
        case PANEL::TOTAL_GAME_TOURNAMENT: return totalGameTournamentPanelTrans.Get();
        case PANEL::GAME_SELECTION: return gameSelectionPanelTrans.Get();
        case PANEL::SINGLE_GAME: return singleGamePanelTrans.Get();
        case PANEL::TROPHY_SELECTION: return trophySelectionPanelTrans.Get();
        case PANEL::FORCE_END_ROUND: return forceEndRoundPanelTrans.Get();
        case PANEL::PLUS_SCORE: return plusScorePanelTrans.Get();
        case PANEL::CHAMPION: return championPanelTrans.Get();
        case PANEL::PAUSING: return pausingPanelTrans.Get();
        case PANEL::WINNER: return winnerPanelTrans.Get();
        case PANEL::TIE: return drawPanelTrans.Get();
        case PANEL::END_MATCH: return endMatchPanelTrans.Get();
        case PANEL::BEST_SCORE: return bestScorePanelTrans.Get();
        case PANEL::AI_CONFIG: return aiConfigPanelTrans.Get();
        case PANEL::RATE_US:
        case PANEL::PRIVACY: break;
    }
    return nullptr;
}

// RATE_US and PRIVACY report false even while their panels are on, because PanelOf has no object
// for them.
bool UIMaster::IsShown(PANEL panel) const {
    Object* o = PanelOf(panel);
    return o && o->ActiveSelf();
}

bool UIMaster::HasBackdrop(PANEL panel) {
    switch (panel) {
        case PANEL::PAUSE_CONTROL:
        case PANEL::FORCE_END_ROUND:
        case PANEL::PAUSING:
        case PANEL::TIE:
        case PANEL::END_MATCH: return false;
        default: return true;
    }
}

// Casts each number from 0 to kPanelCount - 1 to a PANEL, so the count must grow with the enum, or
// a new last panel would stay on. The rate-us and privacy panels are switched separately, since
// PanelOf returns null for them.
void UIMaster::HideAllPanel() {
    SetOn(backgroundPanelTrans, false);
    for (int i = 0; i < kPanelCount; ++i)
        if (Object* o = PanelOf(PANEL(i))) o->SetActive(false);
    SetOn(rateUsPanelTrans, false);
    SetOn(privacyPanelTrans, false);
}

// Clearing everything first also closes an open privacy or rate-us panel. Passing RATE_US or
// PRIVACY would leave just the backdrop on, as there is no object to switch.
void UIMaster::ShowPanel(PANEL panel) {
    HideAllPanel();
    SetOn(backgroundPanelTrans, HasBackdrop(panel));
    if (Object* o = PanelOf(panel)) o->SetActive(true);
    if (panel == PANEL::PAUSE_CONTROL)
        if (auto* pc = ComponentOf<PauseControlPanel>(pauseControlPanelTrans))
            pc->ApplyPosition();
    bool testing = GameMaster::Instance && GameMaster::Instance->isTesting;
    if (panel == PANEL::HOME_MENU && !testing && AudioMaster::Instance)
        AudioMaster::Instance->PlayMusic("menu_music", 0.5f);
}

// The backdrop goes off whichever panel is named, so a panel that stays on loses it too.
void UIMaster::HidePanel(PANEL panel) {
    SetOn(backgroundPanelTrans, false);
    if (Object* o = PanelOf(panel)) o->SetActive(false);
}

// Unlike ShowPanel, this leaves the other panels as they are: only the force-end panel and the
// backdrop go, and the banners join the rest.
void UIMaster::ShowWinners(const std::vector<PLAYER>& winners) {
    HidePanel(PANEL::FORCE_END_ROUND);
    SetOn(winnerPanelTrans, true);
    if (auto* wp = ComponentOf<WinnerPanel>(winnerPanelTrans))
        wp->ShowEndMatchPanel(winners);
}

void UIMaster::ShowEndMatch(const std::string& resultLine) {
    ShowPanel(PANEL::END_MATCH);
    if (auto* end = ComponentOf<EndMatchPanel>(endMatchPanelTrans))
        if (Label* l = end->resultText.Get()) l->text = resultLine;
}

// The score panel is up and emptied before the current game is destroyed; the routine then fills
// it seat by seat. Its id is kept so that OnMatchLeft can stop it.
void UIMaster::ShowScores(const PlayerScoreList& plusScores, std::function<void()> callback) {
    ShowPanel(PANEL::PLUS_SCORE);
    if (auto* ps = ComponentOf<PlusScorePanel>(plusScorePanelTrans)) ps->HideAll();
    if (GameMaster::Instance) GameMaster::Instance->DestroyCurrentGame();
    plusScores_ = StartRoutine(PlusScoreSequence(plusScores, std::move(callback)));
}

// The parameters are taken by value because the coroutine goes on after its caller has returned,
// when references could dangle. Each entry is followed by a 3 second wait: with four entries the
// callback comes after 12 seconds, with an empty list at once.
Routine UIMaster::PlusScoreSequence(PlayerScoreList plusScores, std::function<void()> callback) {
    for (auto& [seat, plus] : plusScores) {
        if (auto* ps = ComponentOf<PlusScorePanel>(plusScorePanelTrans))
            ps->ShowScore(seat, plus);
        co_await WaitSeconds{3.0f};
    }
    if (callback) callback();
}

void UIMaster::ShowTrophys(const GameMaster::RankingDict& rankingDict, const PlayerScoreList& totals,
                           const std::string& cupLine) {
    Log::Info(" UIMaster => ShowTrophys() -------------------------------------------------------------");
    Log::Info(" UIMaster => rankingDict.Count =  " + std::to_string(rankingDict.size()));
    // The last points display gives way: its cup and avatars would show through.
    SetOn(plusScorePanelTrans, false);
    SetOn(championPanelTrans, true);
    if (auto* cp = ComponentOf<ChampionPanel>(championPanelTrans)) cp->SetSummary(cupLine);
    // Runs 0.4 seconds after the champion panel is switched on. The ranking and totals are
    // captured by copy, as the caller's references may no longer be valid by then. HideAll has to
    // come before the loop, or it would wipe the trophies just shown.
    delayExecuter.Execute(0.4f, [this, rankingDict, totals](const DelayExecuter::Parameters&) {
        auto* cp = ComponentOf<ChampionPanel>(championPanelTrans);
        if (cp) cp->HideAll();
        for (auto& [seat, rank] : rankingDict) {
            Log::Info(std::string(" UIMaster => ShowTrophys() => item =  [") + PlayerName(seat) + ", " +
                      RankingText(rank) + "]");
            if (cp) cp->ShowTrophy(seat, rank, totals.Get(seat));
        }
        if (cp) cp->ShowHomeButton();
    });
}

void UIMaster::ShowRateUsPanel() {
    Object* panel = rateUsPanelTrans.Get();
    if (!panel) return;
    panel->SetActive(true);
    // A tween left from an earlier showing would fight over the scale, so it is stopped before the
    // panel grows from 0 to 1 in half a second.
    scene().tweens().KillAll(panel);
    panel->SetLocalScale(0);
    scene().tweens().Scale(panel, 1.0f, 0.5f);
}

void UIMaster::ShowClickEffect(Object* target) {
    if (!target) return;
    // A click during a pulse would otherwise start from a half-grown size; stopping the tween and
    // resetting to 1 gives each pulse the same base.
    scene().tweens().KillAll(target);
    target->SetLocalScale(1);
    Tweens::Pulse(target, 1.1f, 0.1f, 1, Ease::IN_OUT_BOUNCE);
}

void UIMaster::AnimateZoomInOut(Object* target, int32_t loop) {
    if (target) StartRoutine(ZoomInOut(target, loop));
}

// The handle lets the loop notice that the target was destroyed during a wait, and stop. After the
// random start delay each pass takes 2.8 seconds, so a loop of 3 lasts 8.4 seconds; zero or less
// gives no pulse.
Routine UIMaster::ZoomInOut(Handle<Object> target, int32_t loop) {
    co_await WaitSeconds{float(engine().random().Range(1, 3))};
    for (int32_t i = 0; i < loop && target; ++i) {
        Tweens::Pulse(target.Get(), 1.1f, 0.2f, 2, Ease::LINEAR);
        co_await WaitSeconds{0.8f + 2.0f};
    }
}

void UIMaster::SetPauseControlButtonPosition(int32_t pos) {
    if (auto* pc = ComponentOf<PauseControlPanel>(pauseControlPanelTrans))
        pc->SetPauseControlButtonPosition(pos);
}

}  // namespace cp
