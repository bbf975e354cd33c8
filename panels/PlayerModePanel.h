#pragma once
#include "match/GameMaster.h"
#include "platform/overlay/Button.h"
#include "platform/core/Component.h"

namespace cp {

// How many people play (or two against two); the next step depends on the mode.
class PlayerModePanel : public Component {
public:
    using PLAYER_MODE = GameMaster::PLAYER_MODE;

    Handle<Button> onePlayerButton, twoPlayerButton, threePlayerButton, fourPlayerButton, twoVsTwoButton, backButton;

    void Start() override;
    void Choose(PLAYER_MODE mode);
};

}  // namespace cp
