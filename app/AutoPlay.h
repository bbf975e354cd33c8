#pragma once
#include <vector>

#include "match/GameName.h"
#include "platform/core/Component.h"

namespace cp {

// Skips the menus: once the driver has started, hands it the games to play.
class AutoPlay : public Component {
public:
    std::vector<GAME_NAME> games;
    // A headless run has nobody to close it: it ends with its match.
    bool quitWhenOver = false;

    void Start() override;
    void Update() override;

private:
    bool played_ = false;
};

}  // namespace cp
