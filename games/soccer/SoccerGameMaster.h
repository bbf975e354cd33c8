#pragma once
#include <array>
#include <vector>

#include "games/ballcore/PairGameMaster.h"
#include "games/common/PartyGame.h"
#include "platform/core/Template.h"

namespace cp {

class Ball_Soccer;
class Joystick;
class SoccerPlayer;

// Top-down football for two pairs: BLUE with YELLOW attack the left goal, RED
// with GREEN the right one. A goal gives a point to each joined member of the
// scoring pair; the ball waits in the net, is back at the centre 5 s later and
// live again 2 s after that. The round is one 60 s half.
class SoccerGameMaster : public PartyGame<SoccerGameMaster, PairGameMaster> {
public:
    static constexpr Vec2 kSidewaysGravity{-9.81f, 0};
    static constexpr float kFirstRestartStep = 5;
    static constexpr float kSecondRestartStep = 2;
    static constexpr float kKickEffectLife = 0.5f;

    // By seat: the footballer and its kick-off point.
    std::array<Handle<Object>, 4> playerTrans;
    std::array<Handle<Object>, 4> playerPoints;
    Handle<Object> ballTrans;
    Template kickEffect;  // a KickContactEffect where a ball is shot
    std::vector<Handle<SoccerPlayer>> livePlayers;

    SoccerGameMaster() { pairCredit = PairCredit::JOINED_MEMBERS; }

    // Called by the ball: the BLUE pair scored at the left goal, the RED pair at the right.
    void IncreaseScore(TEAM team);
    void ResetBall();
    void HideAllPlayers();
    void StopPlayers();
    // A footballer shot the ball from there.
    void Kicked(Vec2 at);

    SoccerPlayer* PlayerOf(PLAYER p) const;
    Ball_Soccer* Ball() const;
    Joystick* JoystickOf(PLAYER p) const;

protected:
    void HideField() override { HideAllPlayers(); }
    void SetUpGame() override;
    void BeginGame() override { BeginWithGuide(); }
    void ResetField() override;
    void CreatePlayer(PLAYER p) override;
    void OnPlay() override;
    void OnStop() override;

private:
    void PlayPlayers();
};

}  // namespace cp
