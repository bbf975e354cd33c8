#pragma once
#include <array>
#include <vector>

#include "games/ballcore/PairGameMaster.h"
#include "games/common/PartyGame.h"

namespace cp {

class Button;
class OddSoccerBall;
class OddSoccerPlayer;

// Side-view football with wobbly one-button players: a press kicks, the
// release jumps. BLUE with YELLOW score in the left goal, RED with GREEN in the
// right; a goal is a point for each joined member of the pair. A ball out of
// the pitch comes back to the middle for nothing. One 60 s half.
class OddSoccerGameMaster : public PartyGame<OddSoccerGameMaster, PairGameMaster> {
public:
    static constexpr float kRestartAfterGoal = 5;
    static constexpr float kPlayAfterRestart = 2;

    std::array<Handle<Object>, 4> playerTrans;  // by seat, each carries an OddSoccerPlayer
    Handle<Object> groundTrans;
    Handle<Object> ballTrans;
    std::vector<Handle<OddSoccerPlayer>> livePlayers;

    OddSoccerGameMaster() { pairCredit = PairCredit::JOINED_MEMBERS; }

    // Called by the ball: the BLUE pair scored in the left goal, the RED pair in the right.
    void IncreaseScore(TEAM team);
    void HandleBallGoOutSide();
    // No two footballers touch: every collider of one passes through every collider of another.
    void RemoveCollisionBetweenPlayers();
    void HideAllPlayers();
    void StopPlayers();

    OddSoccerPlayer* PlayerOf(PLAYER p) const;
    OddSoccerBall* Ball() const;
    Button* ButtonOf(PLAYER p) const;

protected:
    void HideField() override { HideAllPlayers(); }
    void BeginGame() override { BeginWithGuide(); }
    void ResetField() override;
    void CreatePlayer(PLAYER p) override;
    void OnPlay() override;
    void OnStop() override;

private:
    void PlayPlayers();
    void ResetPlayers();
    // Everyone back home, then play 2 s later.
    void RestartFromTheMiddle();
    void PlayOn();
};

}  // namespace cp
