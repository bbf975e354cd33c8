/*
 * Checks the parser from both sides: a full set of options must land in the right fields, and a
 * bad one must give an empty result plus a message naming the option.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using namespace cp;

TEST(CommandLine, ParsesAMatchSetUp) {
    std::string err;
    // PONG appears twice on purpose: the game list keeps its order and its repeats.
    auto cl = CommandLine::Parse({"--headless", "--demo", "--game", "PONG,HOCKEY_4,PONG", "--mode", "TOURNAMENT",
                                  "--players", "TWO_PLAYER", "--bots", "2", "--seed", "7", "--seconds", "70.5",
                                  "--difficulty", "HARD"},
                                 err);
    ASSERT_TRUE(cl) << err;
    EXPECT_TRUE(cl->headless && cl->demo && cl->seedGiven);
    EXPECT_EQ(cl->games, (std::vector<GAME_NAME>{GAME_NAME::PONG, GAME_NAME::HOCKEY_4, GAME_NAME::PONG}));
    EXPECT_EQ(cl->mode, GameMaster::GAME_MODE::TOURNAMENT);
    EXPECT_EQ(cl->players, GameMaster::PLAYER_MODE::TWO_PLAYER);
    EXPECT_EQ(cl->bots, 2);
    EXPECT_EQ(cl->seed, 7u);
    EXPECT_FLOAT_EQ(cl->seconds, 70.5f);
    EXPECT_EQ(cl->difficulty, GameMaster::DIFFICULTY_LEVEL::HARD);
}

TEST(CommandLine, BadOptionsNameWhatIsWrong) {
    // One unknown game spoils the whole list, and the message quotes the list as typed. "1x" shows
    // that a number must use up its entire text, and 4 lies beyond the accepted range of bots.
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
    };
    for (auto& c : cases) {
        std::string err;
        EXPECT_FALSE(CommandLine::Parse(c.args, err));
        EXPECT_EQ(err, c.error);
    }
}
