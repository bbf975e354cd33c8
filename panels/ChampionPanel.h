#pragma once
#include <array>

#include "match/GameMaster.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "services/DelayExecuter.h"
#include "platform/overlay/Label.h"

namespace cp {

// The end of a tournament: each ranked seat's trophy with its medal, then the home button.
class ChampionPanel : public Component {
public:
    Handle<Object> blueTrophyTrans, redTrophyTrans, yellowTrophyTrans, greenTrophyTrans;
    Handle<Object> homeButton;
    // Each seat's tournament points, in its badge; the line under the cup.
    std::array<Handle<Label>, 4> pointsTexts;
    Handle<Label> summaryText;

    void Start() override;
    void OnEnable() override { HideAll(); }
    void HideAll();
    void ShowTrophy(PLAYER player, GameMaster::TOURNAMENT_RANKING rank, int32_t points = 0);
    void SetSummary(const std::string& line);
    void ShowHomeButton();
    void OnHomePressed();
    Object* TrophyOf(PLAYER p) const;

private:
    DelayExecuter delayExecuter{this};
};

}  // namespace cp
