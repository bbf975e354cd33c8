#pragma once
#include <cstdint>
#include <string>

namespace cp {

// One level of a game with levels.
class CommonLevel {
public:
    int32_t id = 0;
    bool isUnlocked = false;
    std::string description;
    int32_t condition = 1;  // rounds to win
    int32_t coinReward = 0;

    int32_t GetId() const { return id; }
    bool IsUnlocked() const { return isUnlocked; }
    void SetUnlocked(bool on) { isUnlocked = on; }
    const std::string& GetDescription() const { return description; }
    int32_t GetCoinReward() const { return coinReward; }
    int32_t GetRoundsCondition() const { return condition; }
};

}  // namespace cp
