/*
 * Carries a party game from its binding to the round, through preparation, countdown and play, to
 * a single score report. BindRound must run before Start, which reads the sound settings and
 * camera from the bound round. PlayGame then prepares the field and StartRound opens play, after
 * the countdown if there is one. Update runs the clock and ends the round when time is up or
 * AllOut says so. Games fill in the steps through hooks such as SetUpGame, CreatePlayer, OnPlay
 * and OnStop.
 */
#include "games/common/PartyGameMaster.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/device/DeviceServices.h"
#include "platform/draw/Camera.h"
#include "platform/store/Settings.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "services/Countdown_v2.h"

namespace cp {

namespace {

// Accepts null, so games may leave out controls, labels or clocks.
void Show(Object* o, bool on) {
    if (o) o->SetActive(on);
}

// Whole seconds, to the nearest with halves to the even neighbour (59.5 -> 60, 58.5 -> 58).
std::string ClockText(float secondsLeft) { return std::to_string(long(std::nearbyint(std::max(0.0f, secondsLeft)))); }

}  // namespace

void PartyGameMaster::BindRound(RoundContext context) {
    round_ = std::move(context);
    for (PLAYER p : kAllPlayers) {
        Seat& seat = SeatOf(p);
        seat.joined = round_.Joined(p);
        seat.isBot = round_.IsBot(p);
        seat.team = round_.TeamOf(p);
        // Nothing of a seat is drawn before the round has decided who plays.
        ShowSeatUi(p, false);
    }
    ShowClocks(false);
    HideField();
    if (Camera* cam = scene().MainCamera()) cam->orthographicSize = cameraSize;
}

AudioManager& PartyGameMaster::audio() {
    // Found on first use and kept. An AudioManager already on the game's object is preferred,
    // since a newly added one has none of the game's clips set here.
    if (!audioManager) audioManager = GetComponent<AudioManager>();
    if (!audioManager) audioManager = object().AddComponent<AudioManager>();
    return *audioManager;
}

void PartyGameMaster::Start() {
    AudioManager& player = audio();
    player.soundOn = round_.soundOn;
    player.musicOn = round_.musicOn;
    // A canvas set by the game is kept; the search is only the fallback.
    if (!canvas) canvas = object().GetComponentInChildren<Canvas>(true);
    if (Canvas* c = canvas.Get(); c && round_.ui.uiCamera) c->camera = round_.ui.uiCamera.Get();
    SetUpGame();
    BeginGame();
}

void PartyGameMaster::BeginGame() {
    After(startDelay, [this] { PlayGame(); });
}

void PartyGameMaster::BeginWithGuide() {
    if (Object* guide = guidePanelTrans.Get()) guide->SetLocalScale(0);
    // A stored value other than 0 means the guide has been seen, and the game starts without it.
    // An empty key turns this memory off, so the guide is shown each time.
    if (!guideShownKey.empty() && engine().settings().GetInt(guideShownKey, 0) != 0) {
        After(startDelay, [this] { PlayGame(); });
        return;
    }
    After(startDelay, [this] { ShowGuidePanel(); });
}

void PartyGameMaster::ShowGuidePanel() {
    Object* guide = guidePanelTrans.Get();
    if (!guide) return;
    guide->SetActive(true);
    guide->SetLocalScale(0);
    Tweens::GrowIn(guide, 0.5f);
    if (Button* close = closeGuidePanelButton.Get()) close->onClick.Add(*this, [this] { HideGuidePanel(); });
    After(kGuideSeconds, [this] { HideGuidePanel(); });
}

void PartyGameMaster::HideGuidePanel() {
    Object* guide = guidePanelTrans.Get();
    // Both the close button and the timer lead here. Whichever comes first deactivates the panel,
    // so the other stops at this check and PlayGame is not run twice.
    if (!guide || !guide->ActiveSelf()) return;
    if (!guideShownKey.empty()) engine().settings().SetInt(guideShownKey, 1);
    // The growing tween has to end first, or it could go on changing the scale set on the next
    // line.
    scene().tweens().KillAll(guide);
    guide->SetLocalScale(0);
    if (Button* close = closeGuidePanelButton.Get()) close->onClick.Clear();
    guide->SetActive(false);
    PlayGame();
}

void PartyGameMaster::Update() {
    if (!IsPlaying()) return;
    float dt = time().deltaTime;
    OnPlaying(dt);
    // OnPlaying may have ended the round itself, and then neither the clock nor AllOut should be
    // looked at.
    if (!IsPlaying()) return;
    if (hasClock) {
        // Held at 0 so that a long frame cannot leave negative time: 0.01 left and a step of 0.03
        // gives 0.
        roundTimer = std::max(0.0f, roundTimer - dt);
        UpdateTimerUI();
        if (roundTimer <= 0) {
            EndSubRound();
            return;
        }
    }
    if (AllOut()) EndSubRound();
}

// ---------------------------------------------------------------- the flow

void PartyGameMaster::PlayGame() {
    roundTimer = roundTime;
    UpdateTimerUI();
    PrepareSubRound();
    // The countdown is optional; without one the round opens in the same call.
    if (Countdown_v2* countdown = Countdown_v2::Instance)
        countdown->StartCountdown(*this, [this] { StartRound(); });
    else
        StartRound();
}

void PartyGameMaster::PrepareSubRound() {
    gameState = GameState::PREPARE;
    roundTimer = roundTime;
    for (PLAYER p : kAllPlayers) {
        playerScoreList[p] = 0;
        ShowSeatUi(p, false);
    }
    ShowClocks(hasClock);
    UpdateTimerUI();
    // The field is cleared before the new players are made, since a reset such as
    // FightRoundMaster's destroys the listed fighters. Scores are zeroed earlier still, so
    // WriteScore shows 0.
    ResetField();
    for (PLAYER p : kAllPlayers) {
        if (!SeatOf(p).joined) continue;
        ShowSeatUi(p, true);
        CreatePlayer(p);
        WriteScore(p);
    }
}

void PartyGameMaster::StartRound() {
    audio().PlayMusic("music", musicVolume);
    OnRoundStarted();
    StartSubRound();
}

void PartyGameMaster::StartSubRound() {
    gameState = GameState::PLAYING;
    round_.ui.showPauseControl(kPauseAtRight);
    // Set again because the countdown has passed since the preparation; play starts with the full
    // time.
    roundTimer = roundTime;
    OnPlay();
}

void PartyGameMaster::EndSubRound() {
    if (reported_ || gameState == GameState::END_ROUND) return;
    // Players are stopped while the state is still the one they played in; EndRound then changes
    // it and reports.
    OnStop();
    EndRound();
}

void PartyGameMaster::EndRound() {
    if (reported_) return;
    // Raised before the report goes out, so a call that leads back here during the report returns
    // at once.
    reported_ = true;
    gameState = GameState::END_ROUND;
    round_.ui.hidePauseControl();
    engine().device().Vibrate(-1);
    round_.report(ScoresToReport());
    AfterReport();
    audio().StopMusic();
}

// ---------------------------------------------------------------- screen

void PartyGameMaster::ShowSeatUi(PLAYER p, bool on) {
    Seat& seat = SeatOf(p);
    // A bot's control stays hidden because nobody presses it, while its score is shown like the
    // others.
    Show(seat.control.Get(), on && !seat.isBot);
    if (Label* text = seat.scoreText.Get()) Show(text->object().Parent(), on);
}

void PartyGameMaster::ShowClocks(bool on) {
    for (Label* clock : {topTimerText.Get(), bottomTimerText.Get()})
        if (clock) Show(&clock->object(), on);
}

void PartyGameMaster::WriteScore(PLAYER p, bool pulse) {
    Label* text = SeatOf(p).scoreText.Get();
    if (!text) return;
    text->text = std::to_string(playerScoreList.Get(p));
    if (pulse) Tweens::Pulse(text->object().Parent(), 1.1f, 0.2f);
}

void PartyGameMaster::UpdateTimerUI() {
    // Rounding to the nearest second means the clock can read 0 with up to half a second left; the
    // round still ends on roundTimer, not on this text.
    std::string shown = ClockText(roundTimer);
    for (Label* clock : {topTimerText.Get(), bottomTimerText.Get()})
        if (clock) clock->text = shown;
}

void PartyGameMaster::After(float seconds, std::function<void()> task) {
    // Wraps the plain task because the executer hands its callback parameters that these tasks do
    // not need.
    delayExecuter.Execute(seconds, [task = std::move(task)](const DelayExecuter::Parameters&) { task(); });
}

}  // namespace cp
