/*
 * Runs one round of knife throwing, from laying out the field to collecting the scores. ResetField
 * clears the old log and shooters and makes a new log, so CreatePlayer has to come after it for
 * its shooters to survive. The shooters gather in livePlayers, which the later steps walk to start
 * them, see who is out and read their scores. OnPlaying times how long everyone has been out, and
 * AllOut uses that time to decide whether the round may end.
 */
#include "games/knifeshooter/KnifeShooterGameMaster.h"

#include "games/knifeshooter/Knife.h"
#include "games/knifeshooter/KnifeShootPlayer.h"
#include "games/knifeshooter/Target.h"
#include "platform/core/Scene.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Label.h"

namespace cp {

namespace {
constexpr float kEffectLife = 0.3f;

// Each seat's shooter, turned to face the log from its corner.
struct ShooterPlace {
    const char* name;
    float rotation;
};
// Looked up by the PLAYER value, so the rows must keep the order of the seats. Blue stands bottom
// right; its 45 degree turn swings its forward axis from straight up to up and left, at the log.
constexpr ShooterPlace kPlaces[] = {
    {"Blue Shooter", 45}, {"Red Shooter", -135}, {"Yellow Shooter", 135}, {"Green Shooter", -45}};
}  // namespace

KnifeShootPlayer* KnifeShooterGameMaster::ShooterOf(PLAYER p) const {
    for (auto& shooter : livePlayers)
        if (shooter && shooter->player == p) return shooter.Get();
    return nullptr;
}

Target* KnifeShooterGameMaster::Log() const { return ComponentOf<Target>(currentTarget); }

Button* KnifeShooterGameMaster::ButtonOf(PLAYER p) const { return ComponentOf<Button>(SeatOf(p).control); }

void KnifeShooterGameMaster::HideAllUIControl() {
    for (auto& text : remainTexts)
        if (Label* label = text.Get())
            if (Object* holder = label->object().Parent()) holder->SetActive(false);
}

void KnifeShooterGameMaster::DestroyPlayers() {
    for (auto& shooter : livePlayers)
        if (shooter) shooter->object().Destroy();
    livePlayers.clear();
}

void KnifeShooterGameMaster::DestroyTarget() {
    if (Object* log = currentTarget.Get()) log->Destroy();
    currentTarget = nullptr;
}

void KnifeShooterGameMaster::CreateTarget() {
    if (!targetTemplate) return;
    Object* log = scene().Instantiate(targetTemplate, &object());
    log->name = "Target";
    currentTarget = log;
}

void KnifeShooterGameMaster::ResetField() {
    HideAllUIControl();
    DestroyPlayers();
    // The old log has to go before the new one is made, because CreateTarget overwrites
    // currentTarget, the handle the old one is destroyed through.
    DestroyTarget();
    CreateTarget();
    allOutFor_ = 0;
}

void KnifeShooterGameMaster::CreatePlayer(PLAYER p) {
    Object* point = playerPoints[size_t(p)].Get();
    if (!shooterTemplate || !point) return;
    const ShooterPlace& place = kPlaces[size_t(p)];
    Object* o = scene().Instantiate(shooterTemplate, &object(), point->Position(), place.rotation);
    o->name = place.name;
    KnifeShootPlayer* shooter = o->GetComponent<KnifeShootPlayer>();
    if (!shooter) return;
    shooter->SetUp(ButtonOf(p), SeatOf(p).scoreText.Get(), remainTexts[size_t(p)].Get(), SeatOf(p).team, p,
                   SeatOf(p).isBot, Round());
    livePlayers.push_back(shooter);
}

void KnifeShooterGameMaster::OnPlay() {
    if (Target* log = Log()) log->StartRotate();
    for (auto& shooter : livePlayers)
        if (shooter) shooter->state = KnifeShootPlayer::State::PLAY;
}

void KnifeShooterGameMaster::HandleStopPlayer(KnifeShootPlayer* shooter) {
    // Ending the round is left to AllOut, which looks at the shooters' states afresh.
    if (shooter) shooter->Stop();
}

bool KnifeShooterGameMaster::EveryShooterOut() const {
    int32_t out = 0;
    for (auto& shooter : livePlayers)
        if (shooter && shooter->state == KnifeShootPlayer::State::STOP) ++out;
    // Measured against the seats that joined: with three joined and two stopped, 2 is not 3 and
    // play goes on.
    return out == Round().JoinedCount();
}

bool KnifeShooterGameMaster::KnivesInFlight() const {
    for (Knife* knife : object().GetComponentsInChildren<Knife>())
        if (knife->InFlight()) return true;
    return false;
}

void KnifeShooterGameMaster::OnPlaying(float dt) { allOutFor_ = EveryShooterOut() ? allOutFor_ + dt : 0; }

bool KnifeShooterGameMaster::AllOut() const {
    // If a knife is still flying 0.4 s after the last shooter went out, the round waits; it ends
    // when that knife lands, or at 1 s regardless.
    return EveryShooterOut() && (!KnivesInFlight() || allOutFor_ >= kLandingGrace);
}

void KnifeShooterGameMaster::OnStop() {
    // Ended early or not, the round is over: both clocks say so.
    roundTimer = 0;
    UpdateTimerUI();
    audio().PlaySound("victory");
    if (Target* log = Log()) log->StopRotate();
    for (auto& shooter : livePlayers) {
        if (!shooter) continue;
        shooter->Stop();
        playerScoreList[shooter->player] = shooter->GetScore();
    }
}

void KnifeShooterGameMaster::Effect(const Template& effect, Vec2 at) {
    if (!effect) return;
    scene().Instantiate(effect, &object(), at)->Destroy(kEffectLife);
}

}  // namespace cp
