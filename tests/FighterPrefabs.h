#pragma once
#include <vector>

#include "games/common/FightRoundMaster.h"
#include "platform/core/Object.h"

// Every fighter these seats get from now on is made with a `C` on it as well: how a test sets
// some seats' bots apart from the level the match gives them all.
template <class C>
void AddToFighters(cp::FightRoundMaster& game, const std::vector<cp::PLAYER>& seats) {
    for (cp::PLAYER p : seats) {
        cp::Template& prefab = game.FighterSeatOf(p).playerPrefab;
        prefab = [inner = prefab](cp::Object& root) {
            inner(root);
            root.AddComponent<C>();
        };
    }
}
