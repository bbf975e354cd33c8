/*
 * Holds which levels of a game are unlocked and which one is current. Init must come first,
 * because the storage key is built from the game's name; it loads the stored unlocks over the
 * levels already in the list, and OnDestroy saves them. Changes in between stay in memory until
 * Save runs.
 */
#include "match/CommonLevelManager.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/store/SaveStore.h"

namespace cp {

void CommonLevelManager::Init(const std::string& game_name) {
    GAME_NAME = game_name;
    Load();
}

void CommonLevelManager::Load() {
    for (auto& l : levels)
        if (l.id == 1) l.isUnlocked = true;
    for (const auto& record : engine().saveStore().LoadRecords(Key())) {
        auto id = record.find("id"), unlocked = record.find("isUnlocked");
        if (id == record.end() || unlocked == record.end()) continue;
        int32_t levelId = std::atoi(id->second.c_str());
        // Level 1 was opened above, so a stored "0" cannot lock it.
        if (levelId == 1) continue;
        for (auto& l : levels)
            if (l.id == levelId) l.isUnlocked = unlocked->second == "1";
    }
}

void CommonLevelManager::Save() {
    if (GAME_NAME.empty()) return;  // never initialised: nothing of ours is stored
    std::vector<SaveStore::Record> records;
    for (const auto& l : levels) records.push_back({{"id", std::to_string(l.id)}, {"isUnlocked", l.isUnlocked ? "1" : "0"}});
    engine().saveStore().SaveRecords(Key(), records);
}

CommonLevel* CommonLevelManager::GetCurrentLevel() {
    return currentLevel && *currentLevel < GetTotalLevel() ? &levels[*currentLevel] : nullptr;
}

void CommonLevelManager::SetCurrentLevel(int32_t levelId) {
    // An id that matches no level leaves the current level as it was.
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i].id == levelId) currentLevel = int32_t(i);
}

CommonLevel* CommonLevelManager::GetLevel(int32_t levelId) {
    for (auto& l : levels)
        if (l.id == levelId) return &l;
    return levels.empty() ? nullptr : &levels.front();
}

void CommonLevelManager::UnlockLevel(int32_t levelId) {
    for (auto& l : levels)
        if (l.id == levelId) l.isUnlocked = true;
    onLevelDataChanged();
}

CommonLevel* CommonLevelManager::GetHighestUnlockedLevel() {
    CommonLevel* best = nullptr;
    for (auto& l : levels)
        if (l.isUnlocked && (!best || l.id > best->id)) best = &l;
    // With nothing unlocked this falls back to level 1, and to null only when there are no levels.
    return best ? best : GetLevel(1);
}

int32_t CommonLevelManager::GetTotalLevelCompleted() const {
    return int32_t(std::count_if(levels.begin(), levels.end(), [](const CommonLevel& l) { return l.isUnlocked; }));
}

CommonLevel* CommonLevelManager::GetNextLevel() {
    if (levels.empty()) return nullptr;
    if (!currentLevel) {
        currentLevel = 0;
        return &levels[0];
    }
    // Stops at the last level: with 5 levels and index 4, min(5, 4) gives 4 again. The current
    // index itself does not move here.
    int32_t next = std::min(*currentLevel + 1, GetTotalLevel() - 1);
    return &levels[next];
}

void CommonLevelManager::ResetAllLevel() {
    for (auto& l : levels) l.isUnlocked = false;
}

}  // namespace cp
