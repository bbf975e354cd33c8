/*
 * Plays the battleship game by itself, pressing its buttons while ships are placed and starting
 * its automatic shots in battle. Drive looks at the game's state on each call and keeps only a
 * press countdown and the running shot between calls.
 */
#include "games/battleship/BattleshipDemo.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace cp {

void BattleshipDemo::Start() { twoPlayers_ = engine().random().Chance(0.5f); }

Handle<Button> BattleshipDemo::PlayButton() {
    BattleshipGameMaster* g = game.Get();
    if (!g) return {};
    return twoPlayers_ ? g->play2PButton : g->play1PButton;
}

void BattleshipDemo::Drive() {
    BattleshipGameMaster* g = game.Get();
    if (!g) return;
    if (g->gameState == BattleshipGameMaster::GameState::PREPARE) {
        // Blue's panel goes first; red's is handled only with two players.
        if (g->IsShown(g->bluePlaceShipPanel))
            Place(g->blueAutoPlaceButton, g->blueFinishPlaceShipButton);
        else if (g->playMode == BattleshipGameMaster::PLAYER_MODE::TWO_PLAYER && g->IsShown(g->redPlaceShipPanel))
            Place(g->redAutoPlaceButton, g->redFinishPlaceShipButton);
        return;
    }
    // Outside PREPARE the count returns to -1, meaning not yet drawn, so the next placement draws
    // afresh.
    shufflesLeft_ = -1;
    if (g->IsPlaying()) Fire(*g);
}

// A few presses of the shuffle button, a moment apart, then ready.
void BattleshipDemo::Place(const Handle<Button>& shuffle, const Handle<Button>& finish) {
    if (shufflesLeft_ < 0) {
        shufflesLeft_ = engine().random().Range(1, 4);
        wait_ = pressDelay;
    }
    wait_ -= time().deltaTime;
    if (wait_ > 0) return;
    wait_ = pressDelay;
    // Drawn as 2, the count gives two shuffles and then, at 0, the finish press, which leaves it
    // at -1 for the next panel.
    if (shufflesLeft_-- > 0) {
        Press(shuffle);
        return;
    }
    Press(finish);
}

void BattleshipDemo::Fire(BattleshipGameMaster& g) {
    bool computerSide = g.prevTurn == PLAYER::RED && g.playMode == BattleshipGameMaster::PLAYER_MODE::ONE_PLAYER;
    BattleMap* target = g.TargetOf(g.prevTurn);
    if (computerSide || !target || target->state != BattleMap::State::SELECTED) return;
    // A shot still running is left to end before another starts on the same map.
    if (shot_ && scene().scheduler().IsRunning(shot_)) return;
    // The game owns the shot, so leaving or restarting the game drops it.
    shot_ = g.StartRoutine(g.AutoFire(target));
}

}  // namespace cp
