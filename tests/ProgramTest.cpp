/*
 * Starts the built program as a child process with various command lines, then checks its exit
 * status, its printed text and the files it leaves in the data folder. One route goes through a
 * shell pipe and merges stdout and stderr into one string; the other, ProgramRun, gives status,
 * out and err apart and can also end a run with a signal. A fixture has one scratch folder, so
 * pipe runs within a test meet what earlier ones stored there. Many checks match exact wording, so
 * rewording a printed line means changing it here as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "ProgramRun.h"
#include "match/GameRegistry.h"
#include "platform/store/SaveStore.h"
#include "platform/store/Settings.h"
#include "platform/store/Storage.h"

// Runs the real program headless, as a player's session would run it.
class ProgramTest : public ::testing::Test {
protected:
    ScratchDir scratch;
    // Has to stay below scratch: members are initialised in declaration order, and this reference
    // names a string inside it.
    const std::string& dataDir = scratch.path;

    // Exit status and everything the program printed.
    int Run(const std::string& args, std::string& out) {
        // The shell reads args as it stands, so spaces separate options. The fixture's --data
        // comes first, which lets a test name another folder later in args. 2>&1 puts stderr in
        // the same pipe, so out holds both streams.
        std::string cmd = std::string(CP_BINARY) + " --data " + dataDir + " " + args + " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return -1;
        // Output is appended to whatever out already holds, so a caller that reuses a string has
        // to clear it first. Reading goes on until fread returns 0, when the program has closed
        // its end.
        char buf[4096];
        while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        int status = pclose(p);
        // WEXITSTATUS means something only after a normal exit. Anything else gives -1, the same
        // as a pipe that did not open, so it cannot pass for the 0, 1 or 2 the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(ProgramTest, BadOptionSaysSoAndExitsWithTwo) {
    std::string out;
    // Status 2 is also what an unusable data folder gives; failed writes give 1.
    EXPECT_EQ(Run("--players SEVEN", out), 2);
    EXPECT_NE(out.find("bad value for --players: SEVEN"), std::string::npos) << out;
}

TEST_F(ProgramTest, InputChaosNeverFreezesAndEndsAtHome) {
    std::string out;
    // Run waits until the program closes its output, so a freeze shows up as a test that does not
    // finish, not as a failed expectation.
    EXPECT_EQ(Run("--headless --chaos 45 --seed 11", out), 0) << out;
    EXPECT_NE(out.find("chaos summary: seconds=45"), std::string::npos) << out;
    // A plain substring search: Game has to come directly after the equals sign, ahead of any
    // other scene named there.
    EXPECT_NE(out.find("scenes=Game"), std::string::npos) << "the scenes chaos was in: " << out;
    EXPECT_NE(out.find("result=ok"), std::string::npos) << out;
}

TEST_F(ProgramTest, ShortSoakPlaysWholeMatchesCleanly) {
    // Asks the registry linked into this test binary, not the program. With no games the test is
    // reported as skipped instead of failing on a soak that has nothing to play.
    if (cp::GameRegistry::Games().empty()) GTEST_SKIP() << "no game is built yet";
    std::string out;
    EXPECT_EQ(Run("--headless --soak 6 --seed 1", out), 0) << out;
    EXPECT_NE(out.find("soak summary: matches=6"), std::string::npos) << out;
}

// The games with scenes of their own, run headless by their demo.
TEST_F(ProgramTest, ADemoPlaysOneWholeGameWritesOneLineAndReplaysFromItsSeed) {
    struct Case {
        const char* scene;
        int winning;  // the winner's score: 8 balls, 17 hits
    };
    const Case cases[] = {{"Pool8BallGame", 8}, {"SeaBattleGame", 17}};
    for (const Case& c : cases)
        for (int seed : {3, 11}) {
            // Two scenes with two seeds, each run twice, make eight runs. The pair for one seed
            // shares the data folder, so what the first run stores must not change what the second
            // prints.
            std::string args = std::string("--headless --demo --scene ") + c.scene + " --seed " + std::to_string(seed);
            std::string first, second;
            ASSERT_EQ(Run(args, first), 0) << first;
            ASSERT_EQ(Run(args, second), 0) << second;
            EXPECT_EQ(first, second) << "the same seed plays the same game";
            std::istringstream lines(first);
            std::string line;
            int results = 0;
            while (std::getline(lines, line)) {
                // Other output is passed over. If the wording of the result line changed, no line
                // would match and the count after the loop would catch it.
                if (line.find(" => winner ") == std::string::npos) continue;
                ++results;
                // The scene, the winning seat, BLUE's score, RED's score.
                char seat[8] = {};
                int blue = -1, red = -1;
                std::string prefix = std::string(c.scene) + " => winner ";
                // rfind with position 0 can match only at the very start, so this is a starts-with
                // test: the result has to open the line and name the scene that was asked for.
                ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
                // %7s leaves room for the terminator in seat[8]. For example, "Pool8BallGame =>
                // winner RED 5-8" gives RED, 5 and 8: the winner's score is red's 8, as the case
                // demands, and blue's 5 lies below it.
                ASSERT_EQ(std::sscanf(line.c_str() + prefix.size(), "%7s %d-%d", seat, &blue, &red), 3) << line;
                bool blueWon = std::string(seat) == "BLUE";
                EXPECT_TRUE(blueWon || std::string(seat) == "RED") << line;
                EXPECT_EQ(blueWon ? blue : red, c.winning) << line;
                EXPECT_LT(blueWon ? red : blue, c.winning) << line;
                EXPECT_GE(std::min(blue, red), 0) << line;
            }
            EXPECT_EQ(results, 1) << first;
        }
}

TEST_F(ProgramTest, SecondsZeroStartsAndQuitsWithoutAFrame) {
    for (const char* args : {"--headless --seconds 0 --fps", "--headless --game PONG --demo --seconds 0 --fps"}) {
        std::string out;
        EXPECT_EQ(Run(args, out), 0) << args << "\n" << out;
        // With no frames there is nothing to measure, so the figures must come out as plain zeros.
        // The newline in the pattern stops "frames 0" from matching the start of a longer number.
        EXPECT_NE(out.find("fps median 0.0 p95 0.00 worst 0.00 frames 0\n"), std::string::npos) << args << "\n" << out;
    }
}

TEST_F(ProgramTest, FpsPrintsOneSummaryLineOfEveryFrame) {
    std::string out;
    ASSERT_EQ(Run("--headless --game PONG --demo --seconds 1 --fps", out), 0) << out;
    size_t at = out.find("fps median ");
    ASSERT_NE(at, std::string::npos) << out;
    // Searching from one past the first match finds a second summary if there is one.
    EXPECT_EQ(out.find("fps median ", at + 1), std::string::npos) << "one line only\n" << out;
    float fps = 0, p95 = 0, worst = 0;
    int frames = 0;
    ASSERT_EQ(std::sscanf(out.c_str() + at, "fps median %f p95 %f worst %f frames %d", &fps, &p95, &worst, &frames), 4);
    EXPECT_EQ(frames, 60) << "a second of 1/60 s frames";
    EXPECT_GT(fps, 0);
    // Measured times differ from machine to machine, so only their order is checked, while the
    // frame count is exact.
    EXPECT_LE(p95, worst);
}

// The same seed and options print the same lines, run after run.
TEST_F(ProgramTest, RunsWithOneSeedReplayLineForLine) {
    const char* runs[] = {
        "--headless --soak 5 --seed 5",
        "--headless --soak 4 --seed 12",  // opens with a cup, whose games are drawn
        "--headless --chaos 150 --seed 7",
        "--headless --demo --game PONG,HOCKEY_4 --mode TOURNAMENT --players TWO_PLAYER --bots 2 --seed 9 --seconds 200",
    };
    for (const char* args : runs) {
        SCOPED_TRACE(args);
        // Each run starts from a store of its own, as a fresh machine would.
        ProgramRun first = ProgramRun::Finish(dataDir, args);
        ProgramRun second = ProgramRun::Finish(dataDir, args);
        EXPECT_EQ(first.status, 0) << first.err;
        // Two empty outputs would compare equal, so a run that printed nothing has to fail first.
        EXPECT_FALSE(ProgramRun::Lines(first.out).empty());
        EXPECT_EQ(ProgramRun::Lines(first.out), ProgramRun::Lines(second.out));
        // stderr has to replay too, so a clock reading or memory figure printed there by default
        // would break this test.
        EXPECT_EQ(ProgramRun::Lines(first.err), ProgramRun::Lines(second.err));
    }
}

// Time and memory cannot replay: a soak prints them only when asked, apart from its summary.
TEST_F(ProgramTest, ASoakPrintsItsMeasuredFiguresOnlyWhenAsked) {
    ProgramRun plain = ProgramRun::Finish(dataDir, "--headless --soak 1 --seed 3");
    EXPECT_EQ(plain.err.find("soak figures:"), std::string::npos);
    // The child inherits this process's environment. The variable is removed straight after the
    // run so that later tests in the same binary do not print the figures too.
    setenv("CP_SOAK_FIGURES", "1", 1);
    ProgramRun asked = ProgramRun::Finish(dataDir, "--headless --soak 1 --seed 3");
    unsetenv("CP_SOAK_FIGURES");
    EXPECT_NE(asked.err.find("soak figures: wall_seconds="), std::string::npos);
    EXPECT_NE(asked.err.find("peak_memory_kb_end="), std::string::npos);
    EXPECT_EQ(ProgramRun::Lines(plain.out), ProgramRun::Lines(asked.out));
}

// A signal ends the run the way closing the window does: what the run counted is stored.
TEST_F(ProgramTest, ASignalSavesTheStatisticsAndTrophiesAndEndsCleanly) {
    struct Case {
        const char* env;
        const char* args;
        const char* ready;  // printed once the run is well under way
        int signal;
        bool played;  // long enough for playing time to count
    } cases[] = {
        {"", "--headless --soak 1000 --seed 3", "soak match 1:", SIGTERM, true},
        {"", "--headless --soak 1000 --seed 3", "soak match 1:", SIGINT, true},
        {"", "--headless --soak 1000 --seed 3", "soak match 1:", SIGHUP, true},
        // A window on a display that shows nothing; its libraries keep a little memory to the end.
        {"SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0",
         "--game PONG --players ONE_PLAYER --bots 3", "InitiateGame :PONG", SIGTERM, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.args) + " signal " + std::to_string(c.signal));
        // The folder is wiped for each case because the opening count below must be exactly 1; a
        // store left by the case before would already hold one opening.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        ProgramRun run = ProgramRun::StopWith(c.env, "--data " + dataDir + " " + c.args, c.ready, c.signal);
        // The status follows the shell convention of 128 plus the signal number: 143 for SIGTERM,
        // 130 for SIGINT, 129 for SIGHUP. A failure shows just the last 400 characters, as a long
        // soak prints a lot.
        EXPECT_EQ(run.status, 128 + c.signal) << run.out.substr(run.out.size() > 400 ? run.out.size() - 400 : 0);
        cp::Storage storage(dataDir);
        // Storage held in memory would say nothing about the files the stopped run left, so the
        // checks below need the one on disk.
        ASSERT_FALSE(storage.IsInMemory());
        cp::Settings settings(storage);
        EXPECT_EQ(settings.GetInt("totalGameOpening"), 1);
        if (c.played) {
            EXPECT_GT(settings.GetFloat("totalTimePlaying"), 0);
        }
        EXPECT_TRUE(cp::SaveStore(storage).HasKey("TROPHY_LIST_KEY"));
    }
}

TEST_F(ProgramTest, HeadlessGameEndsWithItsMatch) {
    std::string out;
    // No --seconds is given, so the run has to end by itself once the match is over.
    EXPECT_EQ(Run("--headless --game PONG --seed 3", out), 0) << out;
    EXPECT_NE(out.find("EndMatchPanel"), std::string::npos) << out;
    // A soak or chaos run with --game ends with its own summary, not with the first match.
    out.clear();
    EXPECT_EQ(Run("--headless --soak 4 --game PONG,HOCKEY_4 --seed 3", out), 0) << out;
    EXPECT_NE(out.find("soak summary: matches=4"), std::string::npos) << out;
    // Only the games asked for, and no visit to a scene of its own.
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("soak match ", 0) == 0) {
            // The 6 skips "games=", and the next line cuts the list off at the following space.
            std::string games = line.substr(line.find("games=") + 6);
            games = games.substr(0, games.find(' '));
            // Walks the comma-separated names. In "PONG,HOCKEY_4" the first comma is at 4, giving
            // PONG; the next search starts at 5, finds none and is held to the length 13, giving
            // HOCKEY_4; at then becomes 14 and the loop ends.
            for (size_t at = 0; at < games.size();) {
                size_t end = std::min(games.find(',', at), games.size());
                std::string g = games.substr(at, end - at);
                EXPECT_TRUE(g == "PONG" || g == "HOCKEY_4") << line;
                at = end + 1;
            }
        }
}

TEST_F(ProgramTest, ANamedDataFolderThatCannotBeUsedIsAnError) {
    // A plain file stands where a folder is needed, so no directory can be made at that path.
    std::string file = dataDir + "/plain-file";
    std::FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_TRUE(f);
    std::fclose(f);
    std::string out;
    // Run adds its own --data first; the later one wins.
    EXPECT_EQ(Run("--headless --seconds 1 --data " + file, out), 2) << out;
    EXPECT_EQ(out.rfind("cornerparty: cannot keep data in " + file + ": ", 0), 0u) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
}

TEST_F(ProgramTest, FailedWritesSayWhyInOneLine) {
    std::string out;
    // Nobody, not even root, can create files or folders under /proc, so the write fails whatever
    // rights the tests run with.
    EXPECT_EQ(Run("--export-sounds /proc/cp-none", out), 1) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_EQ(out.rfind("cornerparty: could not write ", 0), 0u) << out;
    out.clear();
    EXPECT_EQ(Run("--headless --screenshot /proc/cp-none/shot.png --seconds 1", out), 1) << out;
    EXPECT_NE(out.find("cornerparty: could not write the screenshot /proc/cp-none/shot.png: "), std::string::npos)
        << out;
}

TEST_F(ProgramTest, DrawsItsIconForTheDesktopMenu) {
    std::string out, icon = dataDir + "/icon.png";
    ASSERT_EQ(Run("--export-icon " + icon, out), 0) << out;
    std::FILE* f = std::fopen(icon.c_str(), "rb");
    ASSERT_TRUE(f);
    // 24 bytes reach just past the height: an 8-byte signature, the chunk's length and type at 4
    // bytes each, then width at 16 and height at 20. Unsigned bytes keep the shifts below free of
    // sign extension; 256 is stored as 0, 0, 1, 0.
    unsigned char head[24] = {};
    EXPECT_EQ(std::fread(head, 1, sizeof head, f), sizeof head);
    std::fclose(f);
    // The signature's first byte is not a letter, so the name starts at index 1.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(head) + 1, 3), "PNG");
    // The IHDR chunk's width and height, big-endian: 256 x 256.
    EXPECT_EQ((head[16] << 24 | head[17] << 16 | head[18] << 8 | head[19]), 256);
    EXPECT_EQ((head[20] << 24 | head[21] << 16 | head[22] << 8 | head[23]), 256);
}
