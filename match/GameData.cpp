#include "match/GameData.h"

#include <limits>

#include "platform/store/Settings.h"

namespace cp {

int32_t GameData::PlusOne(int32_t counter) {
    return counter == std::numeric_limits<int32_t>::max() ? counter : counter + 1;
}

void GameData::Load(const Settings& settings) {
    totalGameOpening = settings.GetInt(TOTAL_GAME_OPENING_KEY, 0);
    totalTimePlaying = settings.GetFloat(TOTAL_TIME_PLAYING_KEY, 0);
    isPlayerSharedGame = settings.GetInt(PLAYER_SHARED_GAME_KEY, 0);
    isPlayerRatedGame = settings.GetInt(PLAYER_RATE_GAME_KEY, 0);
}

void GameData::Save(Settings& settings) {
    settings.SetInt(TOTAL_GAME_OPENING_KEY, totalGameOpening);
    settings.SetFloat(TOTAL_TIME_PLAYING_KEY, totalTimePlaying);
    settings.SetInt(PLAYER_SHARED_GAME_KEY, isPlayerSharedGame);
    settings.SetInt(PLAYER_RATE_GAME_KEY, isPlayerRatedGame);
    settings.Save();
}

void GameData::ResetData(Settings& settings) {
    settings.SetInt(TOTAL_GAME_OPENING_KEY, 0);
    settings.SetFloat(TOTAL_TIME_PLAYING_KEY, 0);
    settings.SetInt(PLAYER_SHARED_GAME_KEY, 0);
    settings.SetInt(PLAYER_RATE_GAME_KEY, 0);
}

}  // namespace cp
