/*
 * Runs the field of a snake round: clears old snakes, spawns one per seat from a template, drops
 * food at random intervals, counts bites and replaces the dead. First snakes and replacements both
 * come from a delayed call to SpawnSnake, which refuses while pausing or after the round. First
 * snakes wait for OnPlay to start them. `botLevels` is kept per seat, apart from the snakes, so a
 * replacement plays at its seat's level.
 */
#include "games/hungrysnake/HungrySnakeGameMaster.h"

#include <algorithm>
#include <cmath>

#include "games/hungrysnake/Snake.h"
#include "games/hungrysnake/SnakeFood.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace cp {

const char* HungrySnakeGameMaster::SnakeName(PLAYER p) {
    // Indexed by the seat's value, so the order here must follow PLAYER.
    constexpr const char* names[] = {"Blue Snake", "Red Snake", "Yellow Snake", "Green Snake"};
    return names[size_t(p)];
}

void HungrySnakeGameMaster::ShowPlayerPoint(PLAYER p, bool on) {
    if (Object* point = playerPoints[size_t(p)].Get()) point->SetActive(on);
}

// ---------------------------------------------------------------- the field

void HungrySnakeGameMaster::ResetField() {
    DestroyAllPlayers();
    for (PLAYER p : kAllPlayers) ShowPlayerPoint(p, false);
}

void HungrySnakeGameMaster::DestroyAllPlayers() {
    // The dead are cleared with the living. A handle may already be empty, so each is checked
    // before its object is destroyed.
    for (auto* list : {&livePlayers, &diedPlayers}) {
        for (Handle<Snake>& h : *list)
            if (Snake* s = h.Get()) s->object().Destroy();
        list->clear();
    }
}

void HungrySnakeGameMaster::CreatePlayer(PLAYER p) {
    // Drawn here and not in SpawnSnake, so a respawn keeps the level and a SetBotLevel call during
    // the delay still counts.
    if (SeatOf(p).isBot) botLevels[size_t(p)] = Round().DrawBotLevel(p);
    After(kCreateDelay, [this, p] { SpawnSnake(p); });
}

Snake* HungrySnakeGameMaster::SpawnSnake(PLAYER playerID) {
    // Checked here because the state can change between scheduling the spawn and its coming due.
    if (gameState == GameState::PAUSING || gameState == GameState::END_ROUND) return nullptr;
    ShowPlayerPoint(playerID, true);
    Object* point = playerPoints[size_t(playerID)].Get();
    Object* o = scene().Instantiate(snakeTemplate, &object(), point ? point->Position() : Vec2{}, 0);
    o->name = SnakeName(playerID);
    auto* snake = o->GetComponent<Snake>();
    if (!snake) {
        o->Destroy();
        return nullptr;
    }
    const Seat& seat = SeatOf(playerID);
    snake->SetUp(SeatControl<Button>(playerID), seat.scoreText.Get(), playerID, seat.team, seat.isBot);
    snake->SetBotLevel(botLevels[size_t(playerID)]);
    livePlayers.push_back(snake);
    return snake;
}

void HungrySnakeGameMaster::RemoveCollisionBetweenPlayers(Object& part) {
    PhysicsWorld& world = scene().physics();
    std::vector<Collider*> newcomer = part.GetComponentsInChildren<Collider>(true);
    // The search can also find the colliders of `part` itself, so the test leaves those out. Only
    // pairs that exist now are covered; a part added later needs its own call.
    for (Snake* snake : object().GetComponentsInChildren<Snake>(true))
        for (Collider* other : snake->object().GetComponentsInChildren<Collider>(true))
            for (Collider* mine : newcomer)
                if (!other->object().IsDescendantOf(&part) && &other->object() != &part)
                    world.IgnoreCollision(mine, other);
}

void HungrySnakeGameMaster::CreateFood() {
    if (!foodTemplate) return;
    Random& rng = engine().random();
    Vec2 at{rng.Range(-foodArea.x, foodArea.x), rng.Range(-foodArea.y, foodArea.y)};
    Object* food = scene().Instantiate(foodTemplate, &object(), at, 0);
    food->name = "Food";
}

Object* HungrySnakeGameMaster::NearestFoodAhead(Vec2 at, Vec2 forward, float sight, float cone) const {
    Object* nearest = nullptr;
    // Starting at the squared sight lets one comparison check both range and nearness. The cone
    // test needs `forward` to have length 1: with a cone of 60 degrees, food 2 away must lie at
    // least 1 ahead.
    float best = sight * sight;
    float minCos = std::cos(cone * kDeg2Rad);
    for (Object* o : object().Children()) {
        auto* food = o->name == "Food" ? o->GetComponent<SnakeFood>() : nullptr;
        if (!food || food->state != SnakeFood::State::READY) continue;
        Vec2 to = o->Position() - at;
        float d2 = to.SqrLength();
        if (d2 >= best || Vec2::Dot(forward, to) < minCos * std::sqrt(d2)) continue;
        best = d2;
        nearest = o;
    }
    return nearest;
}

void HungrySnakeGameMaster::SetBotLevel(PLAYER seat, DIFFICULTY_LEVEL level) {
    botLevels[size_t(seat)] = level;
    for (Handle<Snake>& h : livePlayers)
        if (Snake* s = h.Get(); s && s->playerID == seat) s->SetBotLevel(level);
}

// ---------------------------------------------------------------- play

void HungrySnakeGameMaster::OnPlay() {
    for (Handle<Snake>& h : livePlayers)
        if (Snake* s = h.Get()) s->Play();
    audio().PlaySound("go");
}

void HungrySnakeGameMaster::OnPlaying(float dt) {
    createGemTimer += dt;
    if (createGemTimer < createGemTime) return;
    // Time past the interval is dropped and a new gap is drawn, so one call makes at most one
    // food.
    createGemTimer = 0;
    createGemTime = engine().random().Range(kFoodTimeMin, kFoodTimeMax);
    CreateFood();
}

void HungrySnakeGameMaster::HandleAddScoreEvent(PLAYER playerID) {
    playerScoreList[playerID] += 1;
    WriteScore(playerID, true);
}

void HungrySnakeGameMaster::HandlePlayerDeadEvent(Snake& diedPlayer) {
    Snake* dead = &diedPlayer;
    // Also sweeps out handles whose snake no longer exists.
    std::erase_if(livePlayers, [dead](const Handle<Snake>& h) { return h.Get() == dead || !h; });
    diedPlayers.push_back(dead);
    // Copied out because the snake itself may be gone when the delay ends.
    PLAYER seat = diedPlayer.playerID;
    After(kRespawnDelay, [this, seat] {
        // OnPlay has already run for this round, so a replacement has to be started here.
        if (Snake* snake = SpawnSnake(seat)) snake->Play();
    });
}

void HungrySnakeGameMaster::StopPlayers() {
    for (Handle<Snake>& h : livePlayers)
        if (Snake* s = h.Get()) s->Stop();
}

}  // namespace cp
