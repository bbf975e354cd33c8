#pragma once
#include <array>
#include <vector>

#include "games/common/PartyGame.h"
#include "platform/base/Color.h"
#include "platform/core/Template.h"

namespace cp {

class Snake;

// Hungry snake: every seat steers an ever-turning snake with one button.
// Food appears every one to two seconds; each bite is a point and a part
// more. A snake that touches the border dies and its seat gets a new, short
// one three seconds later, keeping its points. The points after the clock
// are the round's scores.
class HungrySnakeGameMaster : public PartyGame<HungrySnakeGameMaster> {
public:
    static constexpr float kCreateDelay = 0.2f;
    static constexpr float kRespawnDelay = 3;
    static constexpr float kFoodTimeMin = 1, kFoodTimeMax = 2;

    Template snakeTemplate;
    // Where each seat's snake starts; shown while the seat has a snake made there.
    std::array<Handle<Object>, 4> playerPoints;
    Template foodTemplate;
    // Food lands anywhere within this much of the arena's centre.
    Vec2 foodArea{7, 3};
    // A head's centre stays within this much of the arena's centre, or it touches the border.
    Vec2 headRoom{7, 3.3f};
    std::array<Color, 4> colors{Color::Hex(0x2F80ED), Color::Hex(0xEB5757), Color::Hex(0xF2C94C),
                                Color::Hex(0x27AE60)};
    float createGemTimer = 0;
    float createGemTime = 1.5f;
    std::vector<Handle<Snake>> livePlayers;
    std::vector<Handle<Snake>> diedPlayers;

    // Each seat's bot level for the round (a flash match draws one per bot, unless the seat has its own).
    std::array<DIFFICULTY_LEVEL, 4> botLevels{};

    void CreateFood();
    // The nearest uneaten food within `sight` and `cone` degrees either side of `forward`, or none.
    Object* NearestFoodAhead(Vec2 at, Vec2 forward, float sight, float cone) const;
    // The seat's bot plays at `level` from now on, its snakes to come too.
    void SetBotLevel(PLAYER seat, DIFFICULTY_LEVEL level);
    void DestroyAllPlayers();
    // None while pausing or once the round is over.
    Snake* SpawnSnake(PLAYER playerID);
    // The part's shapes and every other snake's shapes pass through each other.
    void RemoveCollisionBetweenPlayers(Object& part);
    void HandlePlayerDeadEvent(Snake& diedPlayer);
    void HandleAddScoreEvent(PLAYER playerID);
    void StopPlayers();
    Color ColorOf(PLAYER p) const { return colors[size_t(p)]; }
    static const char* SnakeName(PLAYER p);

protected:
    void ResetField() override;
    void CreatePlayer(PLAYER p) override;
    void OnPlay() override;
    void OnPlaying(float dt) override;
    void OnStop() override { StopPlayers(); }
    void AfterReport() override { audio().PlaySound("victory"); }

private:
    void ShowPlayerPoint(PLAYER p, bool on);
};

}  // namespace cp
