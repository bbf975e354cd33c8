#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "match/GameRegistry.h"

// Runs the real program headless, as a player's session would run it.
class ProgramTest : public ::testing::Test {
protected:
    std::string dataDir;
    void SetUp() override {
        char tmpl[] = "/tmp/cp-program-XXXXXX";
        dataDir = mkdtemp(tmpl);
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }

    // Exit status and everything the program printed.
    int Run(const std::string& args, std::string& out) {
        std::string cmd = std::string(CP_BINARY) + " --data " + dataDir + " " + args + " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return -1;
        char buf[4096];
        while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        int status = pclose(p);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(ProgramTest, BadOptionSaysSoAndExitsWithTwo) {
    std::string out;
    EXPECT_EQ(Run("--players SEVEN", out), 2);
    EXPECT_NE(out.find("bad value for --players: SEVEN"), std::string::npos) << out;
}

TEST_F(ProgramTest, InputChaosNeverFreezesAndEndsAtHome) {
    std::string out;
    EXPECT_EQ(Run("--headless --chaos 45 --seed 11", out), 0) << out;
    EXPECT_NE(out.find("chaos summary: seconds=45"), std::string::npos) << out;
    EXPECT_NE(out.find("result=ok"), std::string::npos) << out;
}

TEST_F(ProgramTest, ShortSoakPlaysWholeMatchesCleanly) {
    if (cp::GameRegistry::Games().empty()) GTEST_SKIP() << "no game is built yet";
    std::string out;
    EXPECT_EQ(Run("--headless --soak 6 --seed 1", out), 0) << out;
    EXPECT_NE(out.find("soak summary: matches=6"), std::string::npos) << out;
}

TEST_F(ProgramTest, SecondsZeroStartsAndQuitsWithoutAFrame) {
    for (const char* args : {"--headless --seconds 0 --fps", "--headless --game PONG --demo --seconds 0 --fps"}) {
        std::string out;
        EXPECT_EQ(Run(args, out), 0) << args << "\n" << out;
        EXPECT_NE(out.find("fps median 0.0 p95 0.00 worst 0.00 frames 0\n"), std::string::npos) << args << "\n" << out;
    }
}

TEST_F(ProgramTest, FpsPrintsOneSummaryLineOfEveryFrame) {
    std::string out;
    ASSERT_EQ(Run("--headless --game PONG --demo --seconds 1 --fps", out), 0) << out;
    size_t at = out.find("fps median ");
    ASSERT_NE(at, std::string::npos) << out;
    EXPECT_EQ(out.find("fps median ", at + 1), std::string::npos) << "one line only\n" << out;
    float fps = 0, p95 = 0, worst = 0;
    int frames = 0;
    ASSERT_EQ(std::sscanf(out.c_str() + at, "fps median %f p95 %f worst %f frames %d", &fps, &p95, &worst, &frames), 4);
    EXPECT_EQ(frames, 60) << "a second of 1/60 s frames";
    EXPECT_GT(fps, 0);
    EXPECT_LE(p95, worst);
}
