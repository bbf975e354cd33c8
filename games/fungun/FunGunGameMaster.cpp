/*
 * Fits the shared side-view fight to fun gun: it wires each gunman to its seat's button, health
 * bar, score and bullet row, puts returning gunmen straight into play and lays out new boxes
 * whenever the field is reset. The base classes decide when; these overrides fill in the steps.
 */
#include "games/fungun/FunGunGameMaster.h"

#include "games/fungun/BulletUI.h"
#include "games/fungun/Snipper.h"
#include "platform/overlay/Button.h"
#include "platform/core/Scene.h"

namespace cp {

std::string FunGunGameMaster::PlayerName(PLAYER p) const {
    constexpr const char* names[] = {"Blue Snipper", "Red Snipper", "Yellow Snipper", "Green Snipper"};
    // Indexed by PLAYER, so the names must keep the enum's order.
    return names[size_t(p)];
}

void FunGunGameMaster::HideGameControls() {
    for (Handle<BulletUI>& ui : bulletUIs)
        if (BulletUI* b = ui.Get()) b->object().SetActive(false);
}

void FunGunGameMaster::SetUpPlayer(Fighter& fighter, PLAYER p) {
    auto* snipper = dynamic_cast<Snipper*>(&fighter);
    if (!snipper) return;
    const Seat& seat = SeatOf(p);
    FighterSeat& wiring = FighterSeatOf(p);
    // A flash match draws the bots' level afresh for every gunman.
    DIFFICULTY_LEVEL level = seat.isBot && Round().gameMode == GameMaster::GAME_MODE::FLASH
                                 ? Round().randomDifficultyInFlashMode()
                                 : Round().difficultyLevel;
    snipper->SetUp(ControlOf<Button>(p), bulletUIs[size_t(p)].Get(), wiring.healthUI.Get(), seat.scoreText.Get(),
                   seat.team, p, seat.isBot, level, *this);
}

void FunGunGameMaster::OnRespawned(Fighter& fighter) { fighter.Play(); }

void FunGunGameMaster::ResetField() {
    FightRoundMaster::ResetField();
    // The old boxes go first: CreateObstacles overwrites boxesTrans, and the set it pointed to
    // could no longer be removed.
    DestroyObstacles();
    CreateObstacles();
}

Snipper* FunGunGameMaster::LiveSnipper(PLAYER p) const { return dynamic_cast<Snipper*>(LiveFighter(p)); }

void FunGunGameMaster::CreateObstacles() {
    if (boxesPrefab) boxesTrans = scene().Instantiate(boxesPrefab, &object(), {}, 0);
}

void FunGunGameMaster::DestroyObstacles() {
    if (Object* boxes = boxesTrans.Get()) boxes->Destroy();
    boxesTrans.Reset();
}

}  // namespace cp
