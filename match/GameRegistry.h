#pragma once
#include <map>
#include <vector>

#include "match/GameName.h"
#include "platform/core/Template.h"

namespace cp {

// The template of every game that exists, by name. Each game registers itself
// from its own folder, so adding a game touches nothing here.
class GameRegistry {
public:
    static void Register(GAME_NAME game, Template t);
    static void Unregister(GAME_NAME game);
    static const Template* Find(GAME_NAME game);
    static std::vector<GAME_NAME> Games();

private:
    static std::map<GAME_NAME, Template>& Table();
};

// In a game's template file: CP_REGISTER_GAME(PONG, BuildPongTemplate);
#define CP_REGISTER_GAME(NAME, BUILDER)                                      \
    namespace {                                                              \
    const bool registered_##NAME = [] {                                      \
        ::cp::GameRegistry::Register(::cp::GAME_NAME::NAME, BUILDER);        \
        return true;                                                         \
    }();                                                                     \
    }

}  // namespace cp
