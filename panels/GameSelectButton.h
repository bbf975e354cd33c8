#pragma once
#include <cstdint>

#include "match/GameName.h"
#include "platform/overlay/Button.h"
#include "platform/core/Component.h"
#include "platform/base/Event.h"
#include "platform/overlay/Label.h"

namespace cp {

// One party game on the selection panel, with the number of times it was picked.
class GameSelectButton : public Component {
public:
    GAME_NAME gameName = GAME_NAME::PONG;
    Handle<Label> countingText;
    Handle<Button> button;
    Handle<Object> countingBadge;  // the round badge behind the number, shown with it
    Event<GameSelectButton*> onGameSelectButtonClick;

    void Start() override;
    void SetCountingText(int32_t number);
    GAME_NAME GetGameName() const { return gameName; }
};

}  // namespace cp
