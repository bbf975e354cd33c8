#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "match/GameMaster.h"
#include "match/PlayerScoreList.h"
#include "match/RoundUi.h"
#include "platform/core/Component.h"

namespace cp {

// What a party game may know of the match around it, handed over by the
// driver when it creates the game. A game reads its seats and switches here
// and reports through it, never through the driver's globals.
struct RoundContext {
    using GAME_MODE = GameMaster::GAME_MODE;
    using PLAYER_MODE = GameMaster::PLAYER_MODE;
    using DIFFICULTY_LEVEL = GameMaster::DIFFICULTY_LEVEL;
    using TEAM = GameMaster::TEAM;

    std::array<Player, 4> seats{};
    std::array<TEAM, 4> teams{TEAM::BLUE, TEAM::RED, TEAM::YELLOW, TEAM::GREEN};
    GAME_MODE gameMode = GAME_MODE::FLASH;
    PLAYER_MODE playerMode = PLAYER_MODE::ONE_PLAYER;
    DIFFICULTY_LEVEL difficultyLevel = DIFFICULTY_LEVEL::EASY;
    // A seat's bot may play at a level of its own (to pit levels against each other); else the match's.
    std::array<std::optional<DIFFICULTY_LEVEL>, 4> botLevels{};
    // Nobody is there to choose (arenas, guides) while the bots play on their own.
    bool demo = false;
    std::function<bool()> soundOn = [] { return false; };
    std::function<bool()> musicOn = [] { return false; };
    // For games that draw their bots' level in a flash match: the match keeps the draw.
    std::function<DIFFICULTY_LEVEL()> randomDifficultyInFlashMode = [] { return DIFFICULTY_LEVEL::EASY; };
    std::function<void(const PlayerScoreList&)> report = [](const PlayerScoreList&) {};
    // The driver's request to end the round now; the handler lives as long as `owner`.
    std::function<void(const Component& owner, std::function<void()> handler)> onForceEndRound =
        [](const Component&, std::function<void()>) {};
    RoundUi ui;

    const Player& Seat(PLAYER p) const { return seats[size_t(p)]; }
    bool Joined(PLAYER p) const { return Seat(p).canJoin; }
    bool IsBot(PLAYER p) const { return Seat(p).isBot; }
    TEAM TeamOf(PLAYER p) const { return teams[size_t(p)]; }
    DIFFICULTY_LEVEL BotLevel(PLAYER p) const { return botLevels[size_t(p)].value_or(difficultyLevel); }
    // For games whose bots draw the level in a flash match: the draw, unless the seat has a level of its own.
    DIFFICULTY_LEVEL DrawBotLevel(PLAYER p) const;
    int32_t JoinedCount() const;
};

}  // namespace cp
