/*
 * Shows the one medal that matches a tournament rank. ShowMedal hides all four before switching
 * one on, so an earlier rank never stays visible beside the new one.
 */
#include "panels/MedalsUI.h"

#include "platform/base/Log.h"

namespace cp {

void MedalsUI::HideAllMedals() {
    for (auto* m : {&goldMedal, &silverMedal, &copperMedal, &lollipopMedal})
        if (Object* o = m->Get()) o->SetActive(false);
}

void MedalsUI::ShowMedal(GameMaster::TOURNAMENT_RANKING rank) {
    Log::Info(std::string("ShowMedal(GameMaster.TOURNAMENT_RANKING rank) => ") + RankingText(rank));
    HideAllMedals();
    const Handle<Object>* medal[] = {&goldMedal, &silverMedal, &copperMedal, &lollipopMedal};
    // The rank indexes the array directly, 0 for gold up to 3 for lollipop; any other value leaves
    // every medal hidden.
    int i = int(rank);
    if (i >= 0 && i < 4)
        if (Object* o = medal[i]->Get()) o->SetActive(true);
}

}  // namespace cp
