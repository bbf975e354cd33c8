/*
 * Drives the home menu: buttons choose a game mode or open another panel, a promotion slides in
 * after a delay, and repeated presses on a hidden button open a secret settings panel. Start
 * records the promotion's place, wires the clicks and starts the pulses, then calls OnEnable
 * itself, because an earlier OnEnable returns without doing anything. Later showings reset the
 * press count, close the secret panel and schedule the promotion and rating request again. Update
 * steps the slide show and times the hidden presses.
 */
#include "panels/HomeMenuPanel.h"

#include "match/GameMaster.h"
#include "panels/PanelKit.h"
#include "panels/UIMaster.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceServices.h"
#include "platform/core/Scene.h"
#include "platform/store/Settings.h"
#include "platform/tween/TweenManager.h"

namespace cp {

namespace {

// How far right of its place the promotion waits, off screen.
constexpr float kPromoteSlide = 700;

void Go(UIMaster::PANEL panel) {
    if (UIMaster::Instance) UIMaster::Instance->ShowPanel(panel);
}

void SetMode(GameMaster::GAME_MODE mode) {
    if (GameMaster::Instance) GameMaster::Instance->gameMode = mode;
}

}  // namespace

void HomeMenuPanel::Start() {
    // Read before anything slides the panel; both slides are measured from this place, so a later
    // reading could store the off-screen one.
    if (Object* p = promotePanelTrans.Get()) promoteHome_ = p->LocalPosition();
    Wire();
    StartAttentionPulses();
    // Set before the call below, which would otherwise return at its first check.
    started_ = true;
    OnEnable();
}

void HomeMenuPanel::Wire() {
    using PanelKit::OnClick;
    using PanelKit::Sound;
    OnClick(*this, flashPlayButton, [] {
        Sound("click");
        SetMode(GameMaster::GAME_MODE::FLASH);
        Go(UIMaster::PANEL::PLAYER_MODE);
    });
    OnClick(*this, tournamentButton, [] {
        Sound("click");
        SetMode(GameMaster::GAME_MODE::TOURNAMENT);
        Go(UIMaster::PANEL::PLAYER_MODE);
    });
    OnClick(*this, singleGamesButton, [] {
        Sound("click");
        Go(UIMaster::PANEL::SINGLE_GAME);
    });
    OnClick(*this, settingButton, [] {
        Sound("click");
        Go(UIMaster::PANEL::SETTING);
    });
    OnClick(*this, infomationButton, [] {
        Sound("click");
        Go(UIMaster::PANEL::INFOMATION);
    });
    OnClick(*this, videoChannelButton, [this] {
        Sound("click");
        OpenUrl(links.videoChannel);
    });
    OnClick(*this, socialPageButton, [this] {
        Sound("click");
        OpenUrl(links.socialPage);
    });
    OnClick(*this, downloadNowButton, [this] {
        // Stored in the settings, so once the promotion has been followed, PromotionFollowed keeps
        // it from being scheduled on later showings. Closing it with the other button stores
        // nothing, and it comes back next time.
        engine().settings().SetInt(OPENNED_PROMOTION, 1);
        OpenUrl(links.promotedGame);
        HidePromotePanel();
    });
    OnClick(*this, closePromoteButton, [this] { HidePromotePanel(); });
    OnClick(*this, hiddenButton, [this] { OnHiddenButtonPressed(); });
    OnClick(*this, deleteAllSavedDataButton, [this] { OnDeletePressed(); });
    OnClick(*this, closeSecretSettingPanelButton, [this] { ShowSecretSetting(false); });
}

void HomeMenuPanel::OnDeletePressed() {
    // Deleting takes two presses: the first sets the flag and shows the warning, the second
    // deletes and clears the flag, so another deletion needs two presses again.
    if (!deleteAsked_) {
        deleteAsked_ = true;
        if (Label* note = deleteNoteText.Get()) note->text = "Press again to delete everything. This cannot be undone.";
        return;
    }
    deleteAsked_ = false;
    if (GameMaster::Instance) GameMaster::Instance->DeleteAllSavedData();
    if (Label* note = deleteNoteText.Get()) note->text = "All data deleted.";
}

void HomeMenuPanel::ShowSecretSetting(bool on) {
    // Opening or closing the panel withdraws a first press, so an old one cannot turn a later
    // single press into a deletion.
    deleteAsked_ = false;
    if (Label* note = deleteNoteText.Get()) note->text = "";
    PanelKit::Show(secretSettingPanelTrans, on);
}

void HomeMenuPanel::StartAttentionPulses() {
    Random& rnd = engine().random();
    if (flashPlayButton) pulses_.push_back(AttentionPulse(&flashPlayButton->object(), 0, 2));
    // A random first wait for these two buttons keeps their pulses from running in step with the
    // others.
    for (const Handle<Button>* b : {&tournamentButton, &singleGamesButton})
        if (*b) pulses_.push_back(AttentionPulse(&(*b)->object(), float(rnd.Range(1, 3)), 2));
    if (downloadNowButton) AttentionPulse(&downloadNowButton->object(), 0, 0);
}

// Builds an endless double pulse: four scale steps of 0.2 take 0.8, and a rest of 2 makes a cycle
// of 2.8. With a rest of 0 the pulses follow one another without a pause. The firstWait value
// delays the start.
TweenHandle HomeMenuPanel::AttentionPulse(Object* target, float firstWait, float rest) {
    TweenManager& tweens = scene().tweens();
    TweenHandle pulse = tweens.NewSequence(target);
    for (float s : {1.1f, 1.0f, 1.1f, 1.0f}) pulse.Append(tweens.Scale(target, s, 0.2f));
    if (rest > 0) pulse.AppendInterval(rest);
    pulse.SetLoops(-1).SetDelay(firstWait);
    return pulse;
}

// The loops have no end of their own, so the stored ones are stopped here.
void HomeMenuPanel::OnDestroy() {
    for (TweenHandle& h : pulses_) h.Kill();
}

void HomeMenuPanel::OnEnable() {
    if (!started_) return;  // Start does this once everything is wired
    clickCountOnHideButton = 0;
    timer = 0;
    ShowSecretSetting(false);
    PanelKit::Show(promotePanelTrans, false);
    if (!PromotionFollowed() && !links.promotedGame.empty()) {
        delayExecuter.Execute(2, [this](const DelayExecuter::Parameters&) { ShowPromotePanel(); });
        slides_.Restart(gamePromoteImage.Get(), gamePromoteSprites);
    }
    AskForRatingWhenDue();
}

bool HomeMenuPanel::PromotionFollowed() const { return engine().settings().GetInt(OPENNED_PROMOTION, 0) == 1; }

void HomeMenuPanel::ShowPromotePanel() {
    Object* p = promotePanelTrans.Get();
    if (!p) return;
    p->SetActive(true);
    scene().tweens().KillAll(p);
    // Placed off to the right on each showing, so the slide starts from the same point even if an
    // earlier one was cut short.
    p->SetLocalPosition(promoteHome_ + Vec2{kPromoteSlide, 0});
    scene().tweens().MoveLocal(p, promoteHome_, 0.5f).SetEase(Ease::OUT_BACK);
}

void HomeMenuPanel::HidePromotePanel() {
    Object* p = promotePanelTrans.Get();
    // Skips a panel that is already off, so a second close does not start another slide.
    if (!p || !p->ActiveSelf()) return;
    // The slide may outlast the object, so the callback holds a handle and checks it instead of
    // keeping the raw pointer.
    Handle<Object> h(p);
    scene().tweens().KillAll(p);
    scene().tweens()
        .MoveLocal(p, promoteHome_ + Vec2{kPromoteSlide, 0}, 0.35f)
        .SetEase(Ease::IN_BACK)
        .OnComplete(*this, [h] {
            if (h) h->SetActive(false);
        });
}

void HomeMenuPanel::Update() {
    slides_.Step(time().deltaTime, gamePromoteImage.Get(), gamePromoteSprites);
    // The clock runs just while a series of presses is open.
    if (clickCountOnHideButton == 0) return;
    timer += time().deltaTime;
    if (timer >= kHiddenWindow) {
        clickCountOnHideButton = 0;
        timer = 0;
    }
}

void HomeMenuPanel::OnHiddenButtonPressed() {
    // The window is measured from the first press of a series and later presses do not extend it,
    // so the full count must arrive before Update reaches kHiddenWindow.
    if (clickCountOnHideButton == 0) timer = 0;
    if (++clickCountOnHideButton < kHiddenPresses) return;
    clickCountOnHideButton = 0;
    timer = 0;
    ShowSecretSetting(true);
}

void HomeMenuPanel::OpenUrl(const std::string& url) {
    if (!url.empty()) engine().device().OpenUrl(url);
}

// Once a run, a moment after the home menu came back, when the statistics say a
// rating may be asked for. Leaving the menu before then asks another time.
void HomeMenuPanel::AskForRatingWhenDue() {
    GameMaster* gm = GameMaster::Instance;
    UIMaster* ui = UIMaster::Instance;
    if (ratingAsked_ || !gm || !ui || !gm->IsThisTimeToShowRateUsPanel()) return;
    // Gives way to the privacy panel: while that is open nothing is scheduled, and the next
    // showing of the menu checks again.
    if (ui->privacyPanelTrans && ui->privacyPanelTrans->ActiveSelf()) return;
    delayExecuter.Execute(1, [this](const DelayExecuter::Parameters&) {
        // Set when the delay has run out, not when it is scheduled, so a request that did not get
        // this far does not use up the one for this run.
        ratingAsked_ = true;
        if (UIMaster::Instance) UIMaster::Instance->ShowRateUsPanel();
    });
}

}  // namespace cp
