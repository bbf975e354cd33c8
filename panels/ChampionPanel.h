#pragma once
#include "match/GameMaster.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "services/DelayExecuter.h"

namespace cp {

// The end of a tournament: each ranked seat's trophy with its medal, then the home button.
class ChampionPanel : public Component {
public:
    Handle<Object> blueTrophyTrans, redTrophyTrans, yellowTrophyTrans, greenTrophyTrans;
    Handle<Object> homeButton;

    void Start() override;
    void OnEnable() override { HideAll(); }
    void HideAll();
    void ShowTrophy(PLAYER player, GameMaster::TOURNAMENT_RANKING rank);
    void ShowHomeButton();
    void OnHomePressed();
    Object* TrophyOf(PLAYER p) const;

private:
    DelayExecuter delayExecuter{this};
};

}  // namespace cp
