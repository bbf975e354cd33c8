/*
 * Shows the end of a tournament: a badge per seat with its points and medal, a summary line, and a
 * home button that appears late. HideAll clears the badges and the button, ShowTrophy reveals one
 * seat at a time, and ShowHomeButton brings in the way out, whose press removes the game and opens
 * the home menu.
 */
#include "panels/ChampionPanel.h"

#include "panels/MedalsUI.h"
#include "platform/overlay/Button.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "panels/UIMaster.h"
#include "services/AudioMaster.h"

namespace cp {

Object* ChampionPanel::TrophyOf(PLAYER p) const {
    // Indexed by the seat's number, so the order must match PLAYER: BLUE, RED, YELLOW, GREEN.
    const Handle<Object>* all[] = {&blueTrophyTrans, &redTrophyTrans, &yellowTrophyTrans, &greenTrophyTrans};
    return all[int(p)]->Get();
}

void ChampionPanel::Start() {
    if (auto* b = ComponentOf<Button>(homeButton))
        b->onClick.Add(*this, [this] {
            if (AudioMaster::Instance) AudioMaster::Instance->PlaySound("click");
            OnHomePressed();
        });
}

void ChampionPanel::HideAll() {
    for (PLAYER p : kAllPlayers)
        if (Object* t = TrophyOf(p)) t->SetActive(false);
    if (Object* h = homeButton.Get()) h->SetLocalScale(0);
}

void ChampionPanel::SetSummary(const std::string& line) {
    if (Label* l = summaryText.Get()) l->text = line;
}

void ChampionPanel::ShowTrophy(PLAYER player, GameMaster::TOURNAMENT_RANKING rank, int32_t points) {
    Object* badge = TrophyOf(player);
    if (!badge) return;
    if (Label* l = pointsTexts[size_t(player)].Get()) l->text = std::to_string(points) + (points == 1 ? " point" : " points");
    badge->SetActive(true);
    // An earlier pulse may be stopped part way here, so the scale is put back to 1 before the new
    // one starts.
    scene().tweens().KillAll(badge);
    badge->SetLocalScale(1);
    Tweens::Pulse(badge, 1.1f, 0.2f, 4);
    Handle<Object> hb(badge);
    // The callback holds a handle, not the raw pointer, as the badge may be destroyed during the
    // 0.2 second delay.
    delayExecuter.Execute(0.2f, [hb, rank](const DelayExecuter::Parameters&) {
        if (auto* medals = ComponentOf<MedalsUI>(hb)) medals->ShowMedal(rank);
    });
    if (AudioMaster::Instance) AudioMaster::Instance->PlaySound("horn");
}

void ChampionPanel::ShowHomeButton() {
    Object* h = homeButton.Get();
    if (!h) return;
    scene().tweens().KillAll(h);
    h->SetLocalScale(0);
    // Not pressable while it grows: a finger resting there would end the display early.
    auto* button = h->GetComponent<Button>();
    if (button) button->interactable = false;
    Handle<Button> hb(button);
    // The growth takes 1 second and begins after a delay of 2, so the button accepts presses about
    // 3 seconds after the call.
    scene().tweens().Scale(h, 1.0f, 1.0f).SetDelay(2.0f).OnComplete(*this, [hb] {
        if (hb) hb->interactable = true;
    });
}

void ChampionPanel::OnHomePressed() {
    if (Object* h = homeButton.Get()) h->SetLocalScale(0);
    if (GameMaster::Instance) GameMaster::Instance->DestroyCurrentGame();
    if (UIMaster::Instance) UIMaster::Instance->ShowPanel(UIMaster::PANEL::HOME_MENU);
}

}  // namespace cp
