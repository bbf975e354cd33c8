/*
 * Moves the usage statistics between static counters and the settings. Load fills the counters,
 * with zero for missing keys, and Save writes them back and then saves the settings.
 */
#include "match/GameData.h"

#include <limits>

#include "platform/store/Settings.h"

namespace cp {

int32_t GameData::PlusOne(int32_t counter) {
    // The test comes before the addition because overflowing a signed integer is undefined
    // behaviour.
    return counter == std::numeric_limits<int32_t>::max() ? counter : counter + 1;
}

void GameData::Load(const Settings& settings) {
    totalGameOpening = settings.GetInt(TOTAL_GAME_OPENING_KEY, 0);
    totalTimePlaying = settings.GetFloat(TOTAL_TIME_PLAYING_KEY, 0);
    isPlayerSharedGame = settings.GetInt(PLAYER_SHARED_GAME_KEY, 0);
    isPlayerRatedGame = settings.GetInt(PLAYER_RATE_GAME_KEY, 0);
}

namespace {
void Store(Settings& settings, int32_t opening, float playing, int32_t shared, int32_t rated) {
    // All four values go in through one batch, shared by Save and ResetData so that both write the
    // same keys.
    settings.Batch([&] {
        settings.SetInt(GameData::TOTAL_GAME_OPENING_KEY, opening);
        settings.SetFloat(GameData::TOTAL_TIME_PLAYING_KEY, playing);
        settings.SetInt(GameData::PLAYER_SHARED_GAME_KEY, shared);
        settings.SetInt(GameData::PLAYER_RATE_GAME_KEY, rated);
    });
}
}  // namespace

void GameData::Save(Settings& settings) {
    Store(settings, totalGameOpening, totalTimePlaying, isPlayerSharedGame, isPlayerRatedGame);
    settings.Save();
}

void GameData::ResetData(Settings& settings) { Store(settings, 0, 0, 0, 0); }

}  // namespace cp
