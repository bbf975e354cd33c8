#include "games/hungrysnake/HungrySnakeGameMaster.h"

#include <algorithm>

#include "games/hungrysnake/Snake.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace cp {

const char* HungrySnakeGameMaster::SnakeName(PLAYER p) {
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
    for (auto* list : {&livePlayers, &diedPlayers}) {
        for (Handle<Snake>& h : *list)
            if (Snake* s = h.Get()) s->object().Destroy();
        list->clear();
    }
}

void HungrySnakeGameMaster::CreatePlayer(PLAYER p) {
    After(kCreateDelay, [this, p] { SpawnSnake(p); });
}

Snake* HungrySnakeGameMaster::SpawnSnake(PLAYER playerID) {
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
    snake->SetUp(SeatControl<Button>(playerID), SeatOf(playerID).scoreText.Get(), playerID, SeatOf(playerID).team,
                 SeatOf(playerID).isBot);
    livePlayers.push_back(snake);
    return snake;
}

void HungrySnakeGameMaster::RemoveCollisionBetweenPlayers(Object& part) {
    PhysicsWorld& world = scene().physics();
    std::vector<Collider*> newcomer = part.GetComponentsInChildren<Collider>(true);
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

// ---------------------------------------------------------------- play

void HungrySnakeGameMaster::OnPlay() {
    for (Handle<Snake>& h : livePlayers)
        if (Snake* s = h.Get()) s->Play();
    audio().PlaySound("go");
}

void HungrySnakeGameMaster::OnPlaying(float dt) {
    createGemTimer += dt;
    if (createGemTimer < createGemTime) return;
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
    std::erase_if(livePlayers, [dead](const Handle<Snake>& h) { return h.Get() == dead || !h; });
    diedPlayers.push_back(dead);
    PLAYER seat = diedPlayer.playerID;
    After(kRespawnDelay, [this, seat] {
        if (Snake* snake = SpawnSnake(seat)) snake->Play();
    });
}

void HungrySnakeGameMaster::StopPlayers() {
    for (Handle<Snake>& h : livePlayers)
        if (Snake* s = h.Get()) s->Stop();
}

}  // namespace cp
