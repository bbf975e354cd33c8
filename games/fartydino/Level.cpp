/*
 * Spawns cactus pairs, moves and retires them, and scrolls two ground strips, all only while the
 * game master reports play. Start fixes the screen bounds and the parent before laying the ground,
 * which needs both. Each playing frame spawns, moves the cactuses, scrolls the ground and then
 * adds to playingTime, which selects the next gap. The passed count comes from the spawn total and
 * the cactus list, so those two have to be reset together.
 */
#include "games/fartydino/Level.h"

#include <algorithm>

#include "games/common/PartyGameMaster.h"
#include "games/flapcore/ScreenBound.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace cp {

void Level::OnDestroy() {
    // Another level may have taken over Instance since; only the current holder clears it.
    if (Instance == this) Instance = nullptr;
}

void Level::Start() {
    cactusSpawnTimerMax = 1.5f;
    screenBounds = ScreenBound(scene());
    if (!parentTrans) parentTrans = object().Parent() ? object().Parent() : &object();
    SpawnInitialGrounds();
}

void Level::Update() {
    PartyGameMaster* g = game.Get();
    if (!g || !g->IsPlaying()) return;
    float dt = time().deltaTime;
    HandleCactusSpawning(dt);
    HandleCactusMovement(dt);
    HandleGround(dt);
    playingTime += dt;
}

// The ground stays as it is. With the timer back at 0, the first playing frame brings a new pair
// at once.
void Level::ResetLevel() {
    for (Cactus& c : cactusList) c.DestroySelf();
    cactusList.clear();
    totalCactusesSpawned = 0;
    cactusesSpawnTimer = 0;
    playingTime = 0;
}

// ---------------------------------------------------------------- ground

Object* Level::SpawnGround(const char* name, Vec2 at, bool top) {
    Object* piece = scene().Instantiate(groundTemplate, parentTrans.Get(), at);
    piece->name = name;
    if (top) piece->SetLocalScale({1, -1});
    return piece;
}

void Level::SpawnInitialGrounds() {
    // Old pieces go first, so calling this again does not double the strips; without a template
    // they stay empty.
    DestroyAllGround();
    if (!groundTemplate) return;
    float edge = screenBounds.y;
    bottomGroundList = {SpawnGround("ground_bottom_1", {0, -edge}, false),
                        SpawnGround("ground_bottom_2", {GROUND_WIDTH, -edge}, false)};
    topGroundList = {SpawnGround("ground_top_1", {0, edge}, true), SpawnGround("ground_top_2", {GROUND_WIDTH, edge}, true)};
}

void Level::DestroyAllGround() {
    for (auto* strip : {&bottomGroundList, &topGroundList}) {
        for (Handle<Object>& piece : *strip)
            if (Object* o = piece.Get()) o->Destroy();
        strip->clear();
    }
}

void Level::Scroll(std::vector<Handle<Object>>& strip, float dx) {
    for (Handle<Object>& piece : strip) {
        Object* o = piece.Get();
        if (!o) continue;
        Vec2 p = o->LocalPosition() - Vec2{dx, 0};
        // A piece wraps once it is more than a full width left of the origin: with its neighbour
        // near 0 it goes to about 64. The search starts at -100 so that a live neighbour on the
        // strip wins.
        if (p.x < -GROUND_WIDTH) {
            float last = kGroundFarthestLeft;
            for (Handle<Object>& other : strip)
                if (Object* q = other.Get(); q && q != o) last = std::max(last, q->LocalPosition().x);
            p.x = last + GROUND_WIDTH;
        }
        o->SetLocalPosition(p);
    }
}

void Level::HandleGround(float dt) {
    Scroll(bottomGroundList, CACTUS_MOVE_SPEED * dt);
    Scroll(topGroundList, CACTUS_MOVE_SPEED * dt);
}

// ---------------------------------------------------------------- cactuses

float Level::GapSizeAt(float seconds) {
    if (seconds < 15) return maxGapSize;
    if (seconds < 30) return engine().random().Range(minGapSize, maxGapSize);
    if (seconds < 45) return minGapSize;
    // With minGapSize 3.6 this gives 2.52, and the last stage 2.16.
    if (seconds < 60) return minGapSize * 0.7f;
    return minGapSize * 0.6f;
}

void Level::HandleCactusSpawning(float dt) {
    cactusesSpawnTimer -= dt;
    if (cactusesSpawnTimer >= 0) return;
    // Adding the period instead of setting it keeps the overshoot: a timer at -0.01 becomes 1.49,
    // so the average rate stays even.
    cactusesSpawnTimer += cactusSpawnTimerMax;
    float centre = engine().random().Range(-kGapCentreRange, kGapCentreRange);
    gapSize = GapSizeAt(playingTime);
    CreateCactusesObstacle(CACTUS_SPAWN_X_POSITION, centre);
}

void Level::CreateCactusesObstacle(float x, float y) {
    // For y = 1 and a gap of 4.6, the bottom cactus is placed at 1 - 2.3 - 6.4 = -7.7 and the top
    // one at 9.7.
    CreateCastus(y - gapSize / 2 - CACTUS_HEIGHT, x, true);
    CreateCastus(y + gapSize / 2 + CACTUS_HEIGHT, x, false);
    totalCactusesSpawned += 1;
}

void Level::CreateCastus(float YPos, float xPos, bool createBottom) {
    const Template& t = createBottom ? bottomCactusTemplate : topCactusTemplate;
    if (!t) return;
    // The templates carry their scale: (2, 2) for the bottom one, (2, -2) for the top one.
    Object* cactus = scene().Instantiate(t, parentTrans.Get(), {xPos, YPos});
    cactus->name = "cactus";
    cactusList.emplace_back(cactus, createBottom, CACTUS_MOVE_SPEED);
}

void Level::HandleCactusMovement(float dt) {
    for (Cactus& c : cactusList) c.Move(dt);
    // Entries whose object has already gone are dropped along with those past x = -10.
    std::erase_if(cactusList, [](Cactus& c) {
        if (c.cactus && c.GetXPosition() >= CACTUS_DESTROY_X_POSITION) return false;
        c.DestroySelf();
        return true;
    });
}

int32_t Level::GetCactusesPassedCount() const {
    // Counting bottoms counts each pair once: 5 spawned with 3 bottoms still listed means 2
    // passed.
    auto bottoms = std::count_if(cactusList.begin(), cactusList.end(), [](const Cactus& c) { return c.IsBottom(); });
    return totalCactusesSpawned - int32_t(bottoms);
}

}  // namespace cp
