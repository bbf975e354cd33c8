/*
 * Runs one seat's shooter: loading, throwing, scoring and, for a bot, choosing the moment. SetUp
 * binds the seat to its button and labels, Start loads the first knife, and Update then runs the
 * timers, but only in PLAY, which is set from outside this class. Button presses and bot throws
 * both end in ShootKnife, so the same checks hold for both. The knife reports a hit back through
 * IncreaseScore.
 */
#include "games/knifeshooter/KnifeShootPlayer.h"

#include <algorithm>
#include <string>

#include "games/knifeshooter/Knife.h"
#include "games/knifeshooter/KnifeShooterGameMaster.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Label.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace cp {

// How long a bot takes from seeing its opening to throwing.
float KnifeShootPlayer::ReactionTime(GameMaster::DIFFICULTY_LEVEL level) {
    switch (level) {
        case GameMaster::DIFFICULTY_LEVEL::HARD: return 0;
        case GameMaster::DIFFICULTY_LEVEL::MEDIUM: return 0.06f;
        case GameMaster::DIFFICULTY_LEVEL::EASY: return 0.12f;
    }
    return 0;
}

// Drawn once in SetUp, so a bot keeps its rhythm: HARD looks 10 to 20 times a second, EASY about
// three times.
float KnifeShootPlayer::RandomShootRayTime(Random& random, GameMaster::DIFFICULTY_LEVEL level) {
    switch (level) {
        case GameMaster::DIFFICULTY_LEVEL::HARD: return random.Range(0.05f, 0.1f);
        case GameMaster::DIFFICULTY_LEVEL::MEDIUM: return random.Range(0.2f, 0.3f);
        case GameMaster::DIFFICULTY_LEVEL::EASY: return random.Range(0.3f, 0.4f);
    }
    return 0.2f;
}

void KnifeShootPlayer::SetUp(Button* button, Label* scoreLabel, Label* remainLabel, GameMaster::TEAM seatTeam,
                             PLAYER seat, bool bot, const RoundContext& round) {
    remain = maxKnife;
    // Drops any earlier subscription first; otherwise a second SetUp would leave two handlers on
    // the button.
    Unsubscribe();
    controlButton = button;
    if (button) {
        subscribed_ = button;
        pressToken_ = button->onPress.Add(*this, [this] { ShootKnife(); });
    }
    score = 0;
    scoreText = scoreLabel;
    if (scoreLabel) scoreLabel->text = std::to_string(score);
    remainKnifeText = remainLabel;
    if (remainLabel) remainLabel->text = std::to_string(remain);
    ShowRemain(true);
    isAI = bot;
    player = seat;
    team = seatTeam;
    if (!isAI) return;
    level = round.DrawBotLevel(seat);
    shootRayTime = RandomShootRayTime(engine().random(), level);
}

void KnifeShootPlayer::Unsubscribe() {
    // Uses the button the token came from, as `controlButton` is public and may have been changed
    // since. Clearing it makes a repeated call harmless.
    if (Button* button = subscribed_.Get()) button->onPress.Remove(pressToken_);
    subscribed_ = nullptr;
}

void KnifeShootPlayer::ShowRemain(bool on) {
    if (Label* text = remainKnifeText.Get())
        if (Object* holder = text->object().Parent()) holder->SetActive(on);
}

void KnifeShootPlayer::Update() {
    if (state != State::PLAY) return;
    float dt = time().deltaTime;
    if (throwIn_ && (*throwIn_ -= dt) <= 0) {
        throwIn_.reset();
        // It still throws only at the log itself and never into a bomb, but stuck knives may have come round.
        RayHit hit = LookAlongTheLine();
        if (hit && hit.object->name == "Target" && ClearWhenItArrives(*hit.object, hit.point, true)) ShootKnife();
    }
    // The timer stands still while a throw is pending, because the test stops at `throwIn_`; a bot
    // does not look again until that throw is settled.
    if (isAI && !throwIn_ && (shootRayTimer += dt) >= shootRayTime) {
        shootRayTimer = 0;
        ShootRaycast();
    }
    // Counts only while nothing is loaded, so the reload time runs from the throw.
    if (!isLoaded && (loadingTimer += dt) >= loadingTime) {
        loadingTimer = 0;
        LoadKnife();
    }
}

void KnifeShootPlayer::LoadKnife() {
    if (remain <= 0 || !knifeTemplate) return;
    // Under the game, so a knife in flight outlives neither the round nor its shooter's removal.
    KnifeShooterGameMaster* game = KnifeShooterGameMaster::Instance;
    Object* holder = game ? &game->object() : object().Parent();
    // Takes the shooter's rotation, which sets the line of flight, since a knife flies along its
    // own up direction.
    Object* o = scene().Instantiate(knifeTemplate, holder, object().Position(), object().Rotation());
    o->name = std::string("Knife_") + PlayerName(player);
    Knife* knife = o->GetComponent<Knife>();
    if (knife) knife->SetUpKnife(this);
    currentKnife = knife;
    isLoaded = true;
    // Counts the knives not yet loaded: of five, four remain once the first is in hand. The label
    // is left alone until the throw, so it still includes the loaded one.
    remain = std::max(0, remain - 1);
}

void KnifeShootPlayer::ShootKnife() {
    if (state != State::PLAY) return;
    if (isLoaded) {
        isLoaded = false;
        if (Knife* knife = currentKnife.Get()) knife->Shoot();
        if (Label* text = remainKnifeText.Get()) text->text = std::to_string(remain);
    }
    // Out as soon as the last knife has left.
    if (remain == 0)
        if (KnifeShooterGameMaster* game = KnifeShooterGameMaster::Instance) game->HandleStopPlayer(this);
}

RayHit KnifeShootPlayer::LookAlongTheLine() const {
    Object* eye = sensor.Get();
    if (!eye) return {};
    Vec2 from = eye->Position();
    // The direction runs from the shooter through the sensor, so the sensor must not sit at the
    // shooter's own position.
    return scene().physics().RayCast(from, from - object().Position(), kRayLength);
}

void KnifeShootPlayer::ShootRaycast() {
    RayHit hit = LookAlongTheLine();
    // Being hurried waives only the clearance test. Whatever the ray meets first must still be the
    // log, so a bomb or a stuck knife in front holds the throw back.
    if (!hit || hit.object->name != "Target" || !(Hurried() || ClearWhenItArrives(*hit.object, hit.point))) return;
    if (float reaction = ReactionTime(level); reaction > 0)
        throwIn_ = reaction;
    else
        ShootKnife();
}

bool KnifeShootPlayer::Hurried() const {
    KnifeShooterGameMaster* game = KnifeShooterGameMaster::Instance;
    int32_t inHand = remain + (isLoaded ? 1 : 0);
    // With three knives left and one loaded, a bot hurries once less than 4 * 1.5 = 6 seconds
    // remain.
    return game && game->roundTimer < float(inHand) * (loadingTime + kHurryMargin);
}

// The log turns while the knife flies: what will be at `point` when it gets there stands now
// where the turn has not yet brought it, and nothing may stick out of the log there.
bool KnifeShootPlayer::ClearWhenItArrives(const Object& log, Vec2 point, bool ofBombs) const {
    Knife* knife = currentKnife.Get();
    if (!knife) return false;
    // For example, 2 units at speed 10 take 0.2 seconds. A log turning 90 degrees a second moves
    // 18 degrees in that time, so the spot to check lies 18 degrees back against the turn.
    float flight = Vec2::Distance(knife->object().Position(), point) / knife->ThrowSpeed();
    Rigidbody* body = log.GetComponent<Rigidbody>();
    float turn = body ? body->AngularVelocity() * flight : 0;
    Vec2 centre = log.Position();
    Vec2 spot = centre + (point - centre).Rotated(-turn);
    Vec2 outwards = (spot - centre).Normalized();
    // The circle touches the log's surface at the spot and reaches 0.44 outwards, so it finds what
    // sticks out there.
    for (Collider* c : scene().physics().OverlapCircle(spot + outwards * kClearance, kClearance))
        if (&c->object() != &log && (!ofBombs || c->object().name == "Bomb")) return false;
    return true;
}

void KnifeShootPlayer::IncreaseScore() {
    // Does not look at the state: the last knife lands after its shooter is already out, and it
    // still scores.
    score += 1;
    if (Label* text = scoreText.Get()) text->text = std::to_string(score);
}

void KnifeShootPlayer::Stop() {
    // Ends the timers in Update and makes ShootKnife ignore presses; the subscription itself stays
    // until the next SetUp or OnDestroy.
    state = State::STOP;
    if (Button* button = controlButton.Get()) button->object().SetActive(false);
    ShowRemain(false);
}

}  // namespace cp
