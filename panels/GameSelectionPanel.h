#pragma once
#include <utility>
#include <vector>

#include "match/GameName.h"
#include "panels/GameSelectButton.h"
#include "platform/overlay/Button.h"
#include "platform/core/Component.h"
#include "platform/overlay/Label.h"

namespace cp {

// The players pick as many games as the match will play, in order; the same
// game may be picked again. Play starts the match with the picks.
class GameSelectionPanel : public Component {
public:
    std::vector<Handle<GameSelectButton>> selectedGameList;
    std::vector<Handle<GameSelectButton>> activedGameButtonList;
    Handle<Button> playGamesButton, clearButton, backButton;
    Handle<Label> titleText, countText;
    Handle<Object> emptyNotice;  // shown when no game is there to pick

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnGameSelectButtonClick(GameSelectButton* button);
    void Clear();
    void Play();
    std::vector<GAME_NAME> SelectedGames() const;

private:
    void RefreshTexts();
    void GrowIn(const Handle<Button>& b);
    void ShrinkAway(const Handle<Button>& b);

    std::vector<std::pair<Handle<GameSelectButton>, Event<GameSelectButton*>::Token>> subscriptions_;
};

}  // namespace cp
