#pragma once
#include <optional>
#include <string>
#include <vector>

#include "match/CommonLevel.h"
#include "platform/core/Component.h"
#include "platform/base/Event.h"

namespace cp {

// The level unlocks of a game with levels, kept in the save store under the
// game's name followed by "Level".
class CommonLevelManager : public Component {
public:
    struct LevelDataForSave {
        int32_t id;
        bool isUnlocked;
    };

    std::vector<CommonLevel> levels;
    std::optional<int32_t> currentLevel;  // an index into levels
    std::string GAME_NAME;
    std::string LEVEL_KEY = "Level";
    Event<> onLevelDataChanged;

    void Init(const std::string& game_name);
    void OnDestroy() override { Save(); }

    CommonLevel* GetCurrentLevel();
    void SetCurrentLevel(int32_t levelId);
    int32_t GetTotalLevel() const { return int32_t(levels.size()); }
    // The level with that id; the first level when none matches; none without levels.
    CommonLevel* GetLevel(int32_t levelId);
    void UnlockLevel(int32_t levelId);
    CommonLevel* GetHighestUnlockedLevel();
    int32_t GetTotalLevelCompleted() const;
    CommonLevel* GetNextLevel();
    void ResetAllLevel();
    std::vector<CommonLevel> GetLevels() const { return levels; }

    void Load();
    void Save();

private:
    std::string Key() const { return GAME_NAME + LEVEL_KEY; }
};

}  // namespace cp
