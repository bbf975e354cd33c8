#pragma once
#include <cstdint>

namespace cp {

class Settings;

// Usage statistics, one set for the whole program.
class GameData {
public:
    static constexpr const char* TOTAL_GAME_OPENING_KEY = "totalGameOpening";
    static constexpr const char* TOTAL_TIME_PLAYING_KEY = "totalTimePlaying";
    static constexpr const char* PLAYER_SHARED_GAME_KEY = "playerSharedGame";
    static constexpr const char* PLAYER_RATE_GAME_KEY = "playerRatedGame";

    static inline int32_t totalGameOpening = 0;
    static inline float totalTimePlaying = 0;
    static inline int32_t isPlayerSharedGame = 0;
    static inline int32_t isPlayerRatedGame = 0;

    // One more, except at the largest value a counter holds, where it stays.
    static int32_t PlusOne(int32_t counter);

    static void Load(const Settings& settings);
    static void Save(Settings& settings);
    // Writes zeros; the values in memory stay.
    static void ResetData(Settings& settings);
};

}  // namespace cp
