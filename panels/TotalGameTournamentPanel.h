#pragma once
#include <cstdint>

#include "platform/overlay/Button.h"
#include "platform/core/Component.h"

namespace cp {

// How long a tournament is: three, five or seven games.
class TotalGameTournamentPanel : public Component {
public:
    Handle<Button> threeGamesButton, fiveGamesButton, sevenGamesButton, backButton;

    void Start() override;
    void Choose(int32_t games);
};

}  // namespace cp
