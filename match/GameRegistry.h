#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "match/GameName.h"
#include "platform/core/Template.h"
#include "platform/draw/Picture.h"

namespace cp {

// What the program knows of one party game: how to build it and how menus,
// cups and checks should treat it.
struct GameInfo {
    // Set-up before a clock can run (start delay, countdown, a guide or arena choice).
    static constexpr float kSetUpSlack = 15;

    std::string title;
    Template build;
    std::function<Picture()> icon;
    bool inCups = true;
    // Seconds on the round's clock; none for a game that ends by its own rules.
    std::optional<float> roundClock = 60.0f;
    // For a game without a clock: the game time within which it must still end.
    float clocklessBound = 300;

    static GameInfo Of(std::string title, Template build, std::function<Picture()> icon) {
        GameInfo info;
        info.title = std::move(title);
        info.build = std::move(build);
        info.icon = std::move(icon);
        return info;
    }

    // Game time from creation by which the round must have been reported.
    float RoundBound() const { return roundClock ? *roundClock + kSetUpSlack : clocklessBound; }
};

// Every game that exists, by name. Each game registers itself from its own
// folder, so adding a game touches nothing here.
class GameRegistry {
public:
    static void Register(GAME_NAME game, GameInfo info);
    // A bare template (test stand-ins): titled after its name, no icon.
    static void Register(GAME_NAME game, Template t);
    static void Unregister(GAME_NAME game);
    static const GameInfo* Info(GAME_NAME game);
    static const Template* Find(GAME_NAME game);
    static std::vector<GAME_NAME> Games();

private:
    static std::map<GAME_NAME, GameInfo>& Table();
};

// In a game's template file: CP_REGISTER_GAME(PONG, PongInfo) with a function
// that returns its GameInfo.
#define CP_REGISTER_GAME(NAME, INFO)                                   \
    namespace {                                                        \
    const bool registered_##NAME = [] {                                \
        ::cp::GameRegistry::Register(::cp::GAME_NAME::NAME, INFO());   \
        return true;                                                   \
    }();                                                               \
    }

}  // namespace cp
