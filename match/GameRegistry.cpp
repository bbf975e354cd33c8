/*
 * Keeps one process-wide map from game to template; registering a game again replaces its
 * template, and looking up an unregistered one gives null.
 */
#include "match/GameRegistry.h"

namespace cp {

std::map<GAME_NAME, Template>& GameRegistry::Table() {
    // Built on first use, so registrations made during static initialisation work in whatever
    // order files are initialised.
    static std::map<GAME_NAME, Template> table;
    return table;
}

void GameRegistry::Register(GAME_NAME game, Template t) { Table()[game] = std::move(t); }
void GameRegistry::Unregister(GAME_NAME game) { Table().erase(game); }

const Template* GameRegistry::Find(GAME_NAME game) {
    auto it = Table().find(game);
    return it == Table().end() ? nullptr : &it->second;
}

std::vector<GAME_NAME> GameRegistry::Games() {
    std::vector<GAME_NAME> out;
    for (auto& [g, t] : Table()) out.push_back(g);
    return out;
}

}  // namespace cp
