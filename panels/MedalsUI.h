#pragma once
#include "match/GameMaster.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace cp {

// Gold, silver, copper or lollipop on a trophy badge.
class MedalsUI : public Component {
public:
    Handle<Object> goldMedal, silverMedal, copperMedal, lollipopMedal;

    void Start() override { HideAllMedals(); }
    void ShowMedal(GameMaster::TOURNAMENT_RANKING rank);
    void HideAllMedals();
};

}  // namespace cp
