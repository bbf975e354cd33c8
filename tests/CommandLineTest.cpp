/*
 * Feeds argument lists to the parser and checks both outcomes: a filled set of options, or an
 * empty result with a message in err. Messages are compared word for word, so rewording one in the
 * parser breaks a case here. The tests start no engine and open no scene.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using namespace cp;

TEST(CommandLine, ParsesAMatchSetUp) {
    std::string err;
    auto cl = CommandLine::Parse({"--headless", "--demo", "--game", "PONG,HOCKEY_4,PONG", "--mode", "TOURNAMENT",
                                  "--players", "TWO_PLAYER", "--bots", "2", "--seed", "7", "--seconds", "70.5",
                                  "--difficulty", "HARD"},
                                 err);
    ASSERT_TRUE(cl) << err;
    EXPECT_TRUE(cl->headless && cl->demo && cl->seedGiven);
    // The list keeps its order and its repeats: PONG stands at both ends and is not merged into
    // one entry.
    EXPECT_EQ(cl->games, (std::vector<GAME_NAME>{GAME_NAME::PONG, GAME_NAME::HOCKEY_4, GAME_NAME::PONG}));
    EXPECT_EQ(cl->mode, GameMaster::GAME_MODE::TOURNAMENT);
    EXPECT_EQ(cl->players, GameMaster::PLAYER_MODE::TWO_PLAYER);
    EXPECT_EQ(cl->bots, 2);
    EXPECT_EQ(cl->seed, 7u);
    EXPECT_FLOAT_EQ(cl->seconds, 70.5f);
    EXPECT_EQ(cl->difficulty, GameMaster::DIFFICULTY_LEVEL::HARD);
}

// Two kinds of bot error are told apart. A count of 4 is a bad value in itself, while 3 is a good
// value that fails in combination with FOUR_PLAYER or TWO_PLAYER, and the message then gives the
// range those players allow. Where --players is left out, the message names ONE_PLAYER, the row
// that applies by default.
TEST(CommandLine, BadOptionsNameWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"--game", "PONG,CHESS"}, "bad value for --game: PONG,CHESS"},
        {{"--bots", "4"}, "bad value for --bots: 4"},
        {{"--bots", "1x"}, "bad value for --bots: 1x"},
        {{"--seconds"}, "option --seconds needs a value"},
        {{"--players", "five"}, "bad value for --players: five"},
        // Numbers are whole and finite where that is what they mean.
        {{"--bots", "nan"}, "bad value for --bots: nan"},
        {{"--bots", "2.7"}, "bad value for --bots: 2.7"},
        {{"--seed", "1.5"}, "bad value for --seed: 1.5"},
        {{"--seed", "-1"}, "bad value for --seed: -1"},
        {{"--seconds", "nan"}, "bad value for --seconds: nan"},
        {{"--seconds", "inf"}, "bad value for --seconds: inf"},
        {{"--chaos", "-5"}, "bad value for --chaos: -5"},
        {{"--soak", "1e3"}, "bad value for --soak: 1e3"},
        // Seat rows that do not exist.
        {{"--players", "FOUR_PLAYER", "--bots", "3"}, "--players FOUR_PLAYER takes --bots 0"},
        {{"--players", "TWO_PLAYER", "--bots", "3"}, "--players TWO_PLAYER takes --bots 0..2"},
        {{"--players", "ONE_PLAYER", "--bots", "0"}, "--players ONE_PLAYER takes --bots 1..3"},
        {{"--mode", "TOURNAMENT", "--bots", "1"}, "--players ONE_PLAYER takes --bots 3"},
        // A headless run must have an end.
        {{"--headless"},
         "--headless needs something that ends the run: --seconds, --game, --soak, --chaos, --screenshot, or --demo "
         "with --scene"},
        {{"--headless", "--scene", "Pool8BallGame"},
         "--headless needs something that ends the run: --seconds, --game, --soak, --chaos, --screenshot, or --demo "
         "with --scene"},
    };
    for (auto& c : cases) {
        // Fresh for each case, so a message left by the one before cannot satisfy the comparison.
        std::string err;
        EXPECT_FALSE(CommandLine::Parse(c.args, err));
        EXPECT_EQ(err, c.error);
    }
}

// Bots fill what the people leave of four seats: one player leaves 3, three players leave 1.
// TWO_VS_TWO counts as four people and so gets 0.
TEST(CommandLine, BotsDefaultToEveryFreeSeat) {
    struct Case {
        const char* players;
        int32_t bots;
    } cases[] = {{"ONE_PLAYER", 3}, {"TWO_PLAYER", 2}, {"THREE_PLAYER", 1}, {"FOUR_PLAYER", 0}, {"TWO_VS_TWO", 0}};
    for (auto& c : cases) {
        std::string err;
        auto cl = CommandLine::Parse({"--players", c.players}, err);
        ASSERT_TRUE(cl) << c.players << ": " << err;
        EXPECT_EQ(cl->bots, c.bots) << c.players;
    }
}
