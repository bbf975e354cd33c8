/*
 * Keeps one entry per game, which registration fills and lookups read back by pointer.
 */
#include "match/GameRegistry.h"

namespace cp {

// A local static is built on the first call, so games registering during static initialization
// find it ready whatever order their files start in.
std::map<GAME_NAME, GameInfo>& GameRegistry::Table() {
    static std::map<GAME_NAME, GameInfo> table;
    return table;
}

void GameRegistry::Register(GAME_NAME game, GameInfo info) { Table()[game] = std::move(info); }

void GameRegistry::Register(GAME_NAME game, Template t) {
    GameInfo info;
    info.title = GameNameText(game);
    info.build = std::move(t);
    Register(game, std::move(info));
}

void GameRegistry::Unregister(GAME_NAME game) { Table().erase(game); }

// The pointer lasts until Unregister; registering the game again overwrites the entry in place.
const GameInfo* GameRegistry::Info(GAME_NAME game) {
    auto it = Table().find(game);
    return it == Table().end() ? nullptr : &it->second;
}

const Template* GameRegistry::Find(GAME_NAME game) {
    const GameInfo* info = Info(game);
    return info ? &info->build : nullptr;
}

std::vector<GAME_NAME> GameRegistry::Games() {
    std::vector<GAME_NAME> out;
    for (auto& [g, info] : Table()) out.push_back(g);
    return out;
}

}  // namespace cp
