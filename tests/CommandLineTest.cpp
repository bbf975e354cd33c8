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
    EXPECT_EQ(cl->games, (std::vector<GAME_NAME>{GAME_NAME::PONG, GAME_NAME::HOCKEY_4, GAME_NAME::PONG}));
    EXPECT_EQ(cl->mode, GameMaster::GAME_MODE::TOURNAMENT);
    EXPECT_EQ(cl->players, GameMaster::PLAYER_MODE::TWO_PLAYER);
    EXPECT_EQ(cl->bots, 2);
    EXPECT_EQ(cl->seed, 7u);
    ASSERT_TRUE(cl->seconds);
    EXPECT_FLOAT_EQ(*cl->seconds, 70.5f);
    EXPECT_EQ(cl->difficulty, GameMaster::DIFFICULTY_LEVEL::HARD);
}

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
        {{"--window", "1920"}, "bad value for --window: 1920"},
        {{"--window", "1920x"}, "bad value for --window: 1920x"},
        {{"--window", "10x10"}, "bad value for --window: 10x10"},
        {{"--window", "1280.5x720"}, "bad value for --window: 1280.5x720"},
    };
    for (auto& c : cases) {
        std::string err;
        EXPECT_FALSE(CommandLine::Parse(c.args, err));
        EXPECT_EQ(err, c.error);
    }
}

TEST(CommandLine, SecondsZeroIsNoTimeAndAbsentIsNoLimit) {
    std::string err;
    auto none = CommandLine::Parse({}, err);
    ASSERT_TRUE(none) << err;
    EXPECT_FALSE(none->seconds);
    auto zero = CommandLine::Parse({"--seconds", "0"}, err);
    ASSERT_TRUE(zero && zero->seconds) << err;
    EXPECT_EQ(*zero->seconds, 0.0f);
}

TEST(CommandLine, FrameRateReadoutAndWindowSize) {
    std::string err;
    auto cl = CommandLine::Parse({"--fps", "--window", "1920x1080"}, err);
    ASSERT_TRUE(cl) << err;
    EXPECT_TRUE(cl->fps);
    EXPECT_EQ(cl->windowWidth, 1920);
    EXPECT_EQ(cl->windowHeight, 1080);
    auto plain = CommandLine::Parse({}, err);
    EXPECT_FALSE(plain->fps);
    EXPECT_EQ(plain->windowWidth, 1280);
    EXPECT_EQ(plain->windowHeight, 720);
}
