/*
 * Scores a goal for both colours of a team and chains the timed steps that follow it. The steps
 * are guarded when they fire, not when they are scheduled, so a round that ends meanwhile drops
 * them.
 */
#include "games/ballcore/PairGameMaster.h"

#include "services/GoalPanel.h"

namespace cp {

std::array<PLAYER, 2> PairGameMaster::Pair(TEAM team) {
    return team == TEAM::BLUE ? std::array{PLAYER::BLUE, PLAYER::YELLOW} : std::array{PLAYER::RED, PLAYER::GREEN};
}

bool PairGameMaster::CreditPair(TEAM team) {
    if (team != TEAM::BLUE && team != TEAM::RED) return false;
    for (PLAYER p : Pair(team)) {
        // Under JOINED_MEMBERS an empty seat gets no point; under BOTH_SEATS it scores like its
        // partner.
        if (pairCredit == PairCredit::JOINED_MEMBERS && !SeatOf(p).joined) continue;
        playerScoreList.Add(p, 1);
        WriteScore(p, true);
    }
    // Across the goal it went into (the BLUE pair's is the left one), where nothing is played until the restart.
    if (auto* banner = ComponentOf<GoalPanel>(goalPanelTrans))
        banner->Show(team == TEAM::BLUE ? GoalPanel::Position::LEFT : GoalPanel::Position::RIGHT);
    return true;
}

void PairGameMaster::AfterWhilePlaying(float seconds, std::function<void()> step) {
    After(seconds, [this, step = std::move(step)] {
        if (IsPlaying()) step();
    });
}

void PairGameMaster::RestartAfter(float first, std::function<void()> firstStep, float then,
                                  std::function<void()> secondStep) {
    AfterWhilePlaying(first, [this, firstStep = std::move(firstStep), then, secondStep = std::move(secondStep)] {
        firstStep();
        // Scheduled from inside the first step: with 1 and 2 seconds the second runs at 3, and if
        // play had stopped at 1 it is never scheduled.
        AfterWhilePlaying(then, secondStep);
    });
}

}  // namespace cp
