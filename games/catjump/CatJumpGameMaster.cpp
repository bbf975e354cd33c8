/*
 * Runs a climbing game in which nearly everything hangs on the height of the view. ResetField puts
 * the view back and builds the whole tower, cats spawn after a short delay, and OnPlaying then
 * raises the fly object and brings the camera, kill line and platforms after it. Cats report
 * points and deaths back here, and the two player lists decide when everyone is out.
 */
#include "games/catjump/CatJumpGameMaster.h"

#include <algorithm>
#include <chrono>

#include "games/catjump/Cat.h"
#include "games/catjump/PlatformCatJump.h"
#include "games/common/FollowCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/draw/Camera.h"
#include "platform/overlay/Label.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenManager.h"

namespace cp {

const char* CatJumpGameMaster::CatName(PLAYER p) {
    constexpr const char* names[] = {"Blue Cat", "Red Cat", "Yellow Cat", "Green Cat"};
    return names[size_t(p)];
}

// Rising cats pass through what cats stand on, for this game only.
void CatJumpGameMaster::SetUpGame() {
    scene().physics().SetLayerCollision(Cat::kRisingCatLayer, Cat::kGroundLayer, false);
}

void CatJumpGameMaster::OnDestroy() {
    // The layer pair belongs to the scene's physics and would otherwise stay switched off after
    // this game.
    scene().physics().SetLayerCollision(Cat::kRisingCatLayer, Cat::kGroundLayer, true);
    PartyGame::OnDestroy();
}

// ---------------------------------------------------------------- the field

void CatJumpGameMaster::ResetField() {
    // The order matters: the bounds and the kill line are taken from the reset camera, and
    // CreatePlatforms, coming last, uses view and bounds to pick what is drawn.
    ResetView();
    Camera* camera = scene().MainCamera();
    float half = camera ? camera->orthographicSize : 5;
    screenBounds = {camera ? camera->HalfWidth() : half * Camera::kAspect, half};
    PlaceWithView();
    DestroyAllPlayers();
    GetSprawnPoints();
    CreatePlatforms();
}

void CatJumpGameMaster::ResetView() {
    if (Object* fly = autoFlyObject.Get()) fly->SetPosition({0, 0});
    if (FollowCamera* view = followCamera.Get()) view->ResetView();
    autoFlySpeed = autoFlyStartSpeed;
    isAutoFlying = false;
}

void CatJumpGameMaster::DestroyAllPlayers() {
    // Dead cats are only hidden, so both lists hold objects to destroy.
    for (auto* list : {&livePlayers, &diedPlayers}) {
        for (Handle<Cat>& h : *list)
            if (Cat* c = h.Get()) c->object().Destroy();
        list->clear();
    }
}

std::vector<Handle<Object>> CatJumpGameMaster::GetSprawnPoints() {
    if (!sprawnPoints.empty()) {
        // Turned in place, so CreatePlayer finds each seat's new slot under the same index.
        int turns = engine().random().Range(0, 5);
        for (int i = 0; i < turns; ++i) std::rotate(sprawnPoints.begin(), sprawnPoints.begin() + 1, sprawnPoints.end());
    }
    return sprawnPoints;
}

void CatJumpGameMaster::CreatePlatforms() {
    auto began = std::chrono::steady_clock::now();
    for (Handle<Object>& h : platforms)
        if (Object* o = h.Get()) o->Destroy();
    platforms.clear();
    if (!platformTemplate) return;
    Random& rng = engine().random();
    platforms.reserve(size_t(totalPlatform));
    for (int i = 0; i < totalPlatform; ++i) {
        float x = i == 0 ? rng.Range(-2.0f, 2.0f) : rng.Range(-4.0f, 4.0f);
        // For i = 2 this is 3.5 + 5, give or take 0.25. Neighbours end up 2 to 3 units apart, so
        // heights rise with the index, which UpdatePlatformsWithView relies on.
        float y = platformStartPos.y + (i == 0 ? 0 : platformGapBase * float(i) + rng.Range(-0.25f, 0.25f));
        Object* o = scene().Instantiate(platformTemplate, &object(), {x, y}, 0);
        o->name = "PlatformBase";
        if (auto* platform = o->GetComponent<PlatformCatJump>()) platform->SetUp({x, y}, rng.Range(5.0f, 8.0f), 0);
        platforms.push_back(o);
    }
    // These index into the old list, so they start over with the new one.
    nextToSwitchOn_ = shownFrom_ = shownTo_ = 0;
    UpdatePlatformsWithView();
    platformsCreateMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

void CatJumpGameMaster::UpdatePlatformsWithView() {
    float viewY = ViewCentre().y;
    auto at = [this](size_t i) { return ComponentOf<PlatformCatJump>(platforms[i]); };
    while (nextToSwitchOn_ < platforms.size()) {
        PlatformCatJump* platform = at(nextToSwitchOn_);
        // The platforms above come into reach later, so the first one not yet solid ends the scan;
        // a missing one is stepped over.
        if (platform && !platform->UpdateSolid(viewY)) break;
        ++nextToSwitchOn_;
    }
    // With a half height of 5 and a margin of 1, a view at 10 draws heights from 4 to just below
    // 16.
    float reach = screenBounds.y + kDrawMargin;
    for (; shownTo_ < platforms.size(); ++shownTo_) {
        PlatformCatJump* platform = at(shownTo_);
        if (platform && platform->Height() >= viewY + reach) break;
        if (platform) platform->SetShown(true);
    }
    // Runs after the upper bound has moved, as it may not pass shownTo_. A platform dropped here
    // is not drawn again, since neither bound moves back during a round.
    for (; shownFrom_ < shownTo_; ++shownFrom_) {
        PlatformCatJump* platform = at(shownFrom_);
        if (platform && platform->Height() >= viewY - reach) break;
        if (platform) platform->SetShown(false);
    }
}

void CatJumpGameMaster::CreatePlayer(PLAYER p) {
    size_t index = size_t(p);
    if (index >= sprawnPoints.size() || !sprawnPoints[index]) return;
    // Read now, not in the callback, so a turn of the spawn points in between can't move the cat.
    Vec2 at = sprawnPoints[index]->Position();
    After(kCreateDelay, [this, p, at] { SpawnCat(p, at); });
}

Cat* CatJumpGameMaster::SpawnCat(PLAYER player, Vec2 at) {
    Object* o = scene().Instantiate(catTemplates[size_t(player)], &object(), at, 0);
    o->name = CatName(player);
    auto* cat = o->GetComponent<Cat>();
    if (!cat) {
        o->Destroy();
        return nullptr;
    }
    const Seat& seat = SeatOf(player);
    if (seat.isBot)
        botLevel = Round().randomDifficultyInFlashMode();
    cat->SetUp(SeatControl<Button>(player), seat.scoreText.Get(), player, seat.team, seat.isBot);
    // Jump hangs the cat back under this object when it leaves a platform.
    cat->parentTrans = &object();
    livePlayers.push_back(cat);
    // Comes after the push, so the new cat's colliders are among the pairs.
    RemoveCollisionBetweenPlayers();
    return cat;
}

void CatJumpGameMaster::RemoveCollisionBetweenPlayers() {
    std::vector<Collider*> all;
    for (Handle<Cat>& h : livePlayers)
        if (Cat* c = h.Get())
            for (Collider* col : c->object().GetComponentsInChildren<Collider>(true)) all.push_back(col);
    PhysicsWorld& world = scene().physics();
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) world.IgnoreCollision(all[i], all[j]);
}

// A larger reach makes a steeper jump. Harder levels raise the low end, 5, 7, then 9, so flat
// jumps get rarer.
float CatJumpGameMaster::BotReach() {
    Random& rng = engine().random();
    switch (botLevel) {
        case DIFFICULTY_LEVEL::EASY: return rng.Range(5.0f, 11.0f);
        case DIFFICULTY_LEVEL::MEDIUM: return rng.Range(7.0f, 12.0f);
        case DIFFICULTY_LEVEL::HARD: return rng.Range(9.0f, 12.0f);
    }
    return 8;
}

// ---------------------------------------------------------------- play

void CatJumpGameMaster::OnPlay() {
    for (Handle<Cat>& h : livePlayers)
        if (Cat* c = h.Get()) c->Play();
    // The round may be over within these 3 seconds, and the view must not start to climb then.
    After(kFlyDelay, [this] {
        if (IsPlaying()) StartAutoFlyObj();
    });
    audio().PlaySound("go");
}

void CatJumpGameMaster::OnPlaying(float dt) {
    Object* fly = autoFlyObject.Get();
    if (fly && isAutoFlying) {
        // From 0.2, at 0.05 more each second, the top speed of 1 is reached after 16 s.
        autoFlySpeed = std::clamp(autoFlySpeed + dt * speedUpFactor, 0.01f, autoFlyMaxSpeed);
        fly->SetPosition(fly->Position() + Vec2{0, autoFlySpeed * dt});
    }
    // Follows once the fly object has moved, and before the steps below, so the kill line and
    // platforms use this frame's view.
    if (FollowCamera* view = followCamera.Get()) view->Follow();
    PlaceWithView();
    UpdatePlatformsWithView();
}

Vec2 CatJumpGameMaster::ViewCentre() const {
    Camera* camera = scene().MainCamera();
    return camera ? camera->object().Position() : Vec2{};
}

// The background and the kill line go with the view, which follows the fly object.
void CatJumpGameMaster::PlaceWithView() {
    Vec2 view = ViewCentre();
    if (Object* back = backgroundTrans.Get()) back->SetPosition(view);
    // On the lower edge: a view at 10 with a half height of 5 puts it at 5.
    if (Object* sensor = deadSensorTrans.Get()) sensor->SetPosition({0, view.y - screenBounds.y});
}

void CatJumpGameMaster::HandleIncreaseScoreEvent(PLAYER playerID) {
    playerScoreList[playerID] += 1;
    WriteScore(playerID);
    if (Label* text = SeatOf(playerID).scoreText.Get())
        if (Object* holder = text->object().Parent()) {
            TweenManager& tweens = scene().tweens();
            // A pulse still running from the last point would fight the new one over the scale.
            tweens.KillAll(holder);
            tweens.NewSequence(holder)
                .Append(tweens.Scale(holder, 1.1f, 0.2f))
                .AppendInterval(kScorePulseHold)
                .Append(tweens.Scale(holder, 1.0f, 0.2f));
        }
    audio().PlaySound("score");
}

void CatJumpGameMaster::HandlePlayerDieEvents(Cat& diedPlayer) {
    Cat* dead = &diedPlayer;
    // Also drops handles whose cat is gone, as AllOut waits for livePlayers to be empty.
    std::erase_if(livePlayers, [dead](const Handle<Cat>& h) { return h.Get() == dead || !h; });
    diedPlayers.push_back(dead);
}

void CatJumpGameMaster::StopPlayers() {
    // Dead cats are no longer in this list, so they stay DIED.
    for (Handle<Cat>& h : livePlayers)
        if (Cat* c = h.Get()) c->Stop();
}

void CatJumpGameMaster::OnStop() {
    StopAutoFlyObj();
    StopPlayers();
    // A round that ends with its last cat is over all the same: the clocks say so.
    roundTimer = 0;
    UpdateTimerUI();
}

}  // namespace cp
