#pragma once
#include <array>
#include <functional>

#include "games/common/PartyGameMaster.h"
#include "platform/core/Object.h"

namespace cp {

// The round of the ball games two pairs play: BLUE with YELLOW, RED with
// GREEN. A goal counts for the whole pair, its texts pulse and the banner
// pops up across the goal it went into; what follows a goal runs only while
// the round still plays.
class PairGameMaster : public PartyGameMaster {
public:
    // Who of the scoring pair gets the point.
    enum class PairCredit { JOINED_MEMBERS, BOTH_SEATS };

    PairCredit pairCredit = PairCredit::BOTH_SEATS;
    Handle<Object> goalPanelTrans;  // the "goal" banner; may be absent

    // Team BLUE is BLUE and YELLOW, team RED is RED and GREEN.
    static std::array<PLAYER, 2> Pair(TEAM team);
    // One point for each credited seat of the pair, its texts written and pulsed, and the banner.
    // False (and nothing happens) for a team that is neither.
    bool CreditPair(TEAM team);
    void AfterWhilePlaying(float seconds, std::function<void()> step);
    // `firstStep` after `first` seconds, then `secondStep` `then` seconds later, each only while playing.
    void RestartAfter(float first, std::function<void()> firstStep, float then, std::function<void()> secondStep);
};

}  // namespace cp
