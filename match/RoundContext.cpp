/*
 * Counts the joined seats and picks the level for a bot.
 */
#include "match/RoundContext.h"

namespace cp {

int32_t RoundContext::JoinedCount() const {
    int32_t n = 0;
    for (const Player& p : seats) n += p.canJoin ? 1 : 0;
    return n;
}

RoundContext::DIFFICULTY_LEVEL RoundContext::DrawBotLevel(PLAYER p) const {
    // A seat's own level beats the draw, and outside flash mode nothing is drawn.
    if (gameMode == GAME_MODE::FLASH && !botLevels[size_t(p)]) return randomDifficultyInFlashMode();
    return BotLevel(p);
}

}  // namespace cp
