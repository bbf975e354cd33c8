#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "match/GameName.h"
#include "platform/overlay/Button.h"
#include "platform/core/Component.h"
#include "platform/base/Event.h"
#include "platform/overlay/Label.h"

namespace cp {

// One party game on the selection panel, with the pick numbers it was given.
class GameSelectButton : public Component {
public:
    GAME_NAME gameName = GAME_NAME::PONG;
    Handle<Label> countingText;
    Handle<Button> button;
    Handle<Object> countingBadge;  // the round badge behind the number, shown with it
    Event<GameSelectButton*> onGameSelectButtonClick;

    void Start() override;
    void SetCountingText(int32_t number);
    // Every pick number the game carries, "2" or "1,3"; none hides the badge.
    void ShowPicks(const std::vector<int32_t>& picks);
    GAME_NAME GetGameName() const { return gameName; }

private:
    static constexpr float kBadgeSide = 76;
    std::optional<Vec2> badgeHome_;
};

}  // namespace cp
