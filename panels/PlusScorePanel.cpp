#include "panels/PlusScorePanel.h"

#include "match/GameMaster.h"
#include "services/AudioMaster.h"

namespace cp {

namespace {
Object* Of(const Handle<Object>& b, const Handle<Object>& r, const Handle<Object>& y, const Handle<Object>& g,
           PLAYER p) {
    const Handle<Object>* all[] = {&b, &r, &y, &g};
    return all[int(p)]->Get();
}
}  // namespace

void PlusScorePanel::HideAll() {
    for (PLAYER p : kAllPlayers) {
        if (Object* a = Of(blueButtonTrans, redButtonTrans, yellowButtonTrans, greenButtonTrans, p)) a->SetActive(false);
        if (Object* t = Of(blueScoreText, redScoreText, yellowScoreText, greenScoreText, p)) t->SetActive(false);
    }
    if (Object* plus = plusScoreText.Get()) plus->SetLocalScale(0);
}

void PlusScorePanel::ShowScore(PLAYER player, int32_t plusScore) {
    int32_t before = GameMaster::Instance ? GameMaster::Instance->tournamentScores.Get(player) : 0;
    shownScore[int(player)] = before;
    if (Object* a = Of(blueButtonTrans, redButtonTrans, yellowButtonTrans, greenButtonTrans, player)) a->SetActive(true);
    if (Object* t = Of(blueScoreText, redScoreText, yellowScoreText, greenScoreText, player)) t->SetActive(true);
    Invoke(1.0f, [this, player, plusScore, before] {
        plusText = "+" + std::to_string(plusScore);
        shownScore[int(player)] = before + plusScore;
        if (Object* plus = plusScoreText.Get()) {
            bool across = player == PLAYER::RED || player == PLAYER::YELLOW;
            plus->SetLocalRotation(across ? 180.0f : 0.0f);
        }
        if (AudioMaster::Instance) AudioMaster::Instance->PlaySound("collect");
    });
}

}  // namespace cp
