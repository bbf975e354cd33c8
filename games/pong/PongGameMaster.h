#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "games/common/PartyGame.h"
#include "platform/core/Template.h"

namespace cp {

class Joystick;
class Object;
class PongBorder;
class PongPaddle;

// Four-sided pong: each joined seat guards one side of a square table with
// `initScore` lives; balls come from the centre every `timeCreateBall`
// seconds, a ball in a seat's goal costs it a life, and a seat out of lives
// has its side walled up. After `roundTime` seconds the lives left are the
// round's scores.
class PongGameMaster : public PartyGame<PongGameMaster> {
public:
    static constexpr float kStartDelay = 0.2f;
    static constexpr float kFirstBallDelay = 1;

    // By seat: BLUE guards the bottom, RED the top, YELLOW the right, GREEN the left.
    std::array<Handle<PongPaddle>, 4> paddles;
    std::array<Handle<PongBorder>, 4> borders;
    Template ballTemplate;
    float timeCreateBall = 5;
    float timerCreateBall = 0;
    std::vector<Handle<PongPaddle>> livePlayers;
    std::vector<Handle<PongPaddle>> diedPlayers;
    int32_t initScore = 10;
    std::vector<Handle<Object>> ballList;

    PongGameMaster() { startDelay = kStartDelay; }

    void CreatePlayer(PLAYER player) override;
    void DecreaseScore(PLAYER player);
    void HandlePlayerDieEvent(PongPaddle* diedPlayer);
    void CreateBall();
    void HideAllPlayers();
    void StopPlayers();

    PongPaddle* PaddleOf(PLAYER player) const { return paddles[size_t(player)].Get(); }
    PongBorder* BorderOf(PLAYER player) const { return borders[size_t(player)].Get(); }
    Joystick* JoystickOf(PLAYER player) const;
    Label* ScoreTextOf(PLAYER player) const { return SeatOf(player).scoreText.Get(); }

protected:
    void HideField() override { HideAllPlayers(); }
    void ResetField() override { HideAllPlayers(); }
    void OnRoundStarted() override { audio().PlaySound("whistle"); }
    void OnPlay() override;
    void OnPlaying(float dt) override;
    void OnStop() override;
};

}  // namespace cp
