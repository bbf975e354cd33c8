#pragma once
#include <array>

#include "match/GameMaster.h"
#include "platform/overlay/Button.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace cp {

// One player against three bots: nine cups, three levels by three lengths.
// Cups won in the past show in colour.
class TrophySelectionPanel : public Component {
public:
    using TROPHY = GameMaster::TROPHY;
    static constexpr int kTrophyCount = 9;

    Handle<Button> easyCup3Button, easyCup5Button, easyCup7Button, mediumCup3Button, mediumCup5Button,
        mediumCup7Button, hardCup3Button, hardCup5Button, hardCup7Button, backButton;
    Handle<Object> trophy3EasyGames, hiddenTrophy3EasyGames, trophy5EasyGames, hiddenTrophy5EasyGames,
        trophy7EasyGames, hiddenTrophy7EasyGames;
    Handle<Object> trophy3MediumGames, hiddenTrophy3MediumGames, trophy5MediumGames, hiddenTrophy5MediumGames,
        trophy7MediumGames, hiddenTrophy7MediumGames;
    Handle<Object> trophy3HardGames, hiddenTrophy3HardGames, trophy5HardGames, hiddenTrophy5HardGames,
        trophy7HardGames, hiddenTrophy7HardGames;

    void Start() override;
    void OnEnable() override;

    // In the order of the TROPHY values.
    std::array<Handle<Button>*, kTrophyCount> CupButtons();
    std::array<Handle<Object>*, kTrophyCount> WonImages();
    std::array<Handle<Object>*, kTrophyCount> HiddenImages();
};

}  // namespace cp
