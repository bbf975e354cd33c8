// Whole matches with bots and random presses everywhere, long enough to find
// what only shows after hours: a ctest case per seed, so they run side by side.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "ProgramRun.h"

namespace {

struct LongRun {
    std::string name;
    std::string args;
};

void PrintTo(const LongRun& run, std::ostream* os) { *os << run.args; }

std::vector<LongRun> Soaks() {
    std::vector<LongRun> out;
    for (int seed : {21, 22, 23, 24}) out.push_back({"Soak" + std::to_string(seed), "--soak 300 --seed " + std::to_string(seed)});
    return out;
}

std::vector<LongRun> Chaos() {
    std::vector<LongRun> out;
    for (int seed = 31; seed <= 46; ++seed)
        out.push_back({"Chaos" + std::to_string(seed), "--chaos 1800 --seed " + std::to_string(seed)});
    return out;
}

class LongRunTest : public testing::TestWithParam<LongRun> {
protected:
    ScratchDir scratch;
};

}  // namespace

// A failing run says how to play it again: its set-up and seed are in what it printed.
TEST_P(LongRunTest, EndsCleanlyWithNothingLeftBehind) {
    ProgramRun run = ProgramRun::Finish(scratch.path, "--headless --data " + scratch.path + " " + GetParam().args);
    std::vector<std::string> out = ProgramRun::Lines(run.out);
    std::string last = out.empty() ? "" : out.back();
    EXPECT_EQ(run.status, 0) << last << "\n" << run.err;
    EXPECT_NE(last.find("result=ok"), std::string::npos) << last << "\n" << run.err;
}

INSTANTIATE_TEST_SUITE_P(Soak, LongRunTest, testing::ValuesIn(Soaks()),
                         [](const testing::TestParamInfo<LongRun>& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Chaos, LongRunTest, testing::ValuesIn(Chaos()),
                         [](const testing::TestParamInfo<LongRun>& info) { return info.param.name; });

// The long form's script: every run on the cores given, then one summary line
// that counts the failures and names them; a failure is its exit status too.
TEST(SoakLongScript, PrintsOneSummaryLineCountingFailures) {
    struct Case {
        std::string binary;
        int status;
        const char* summary;
    } cases[] = {
        {CP_BINARY, 0, "soak-long: runs=4 failures=0 failing=none matches=4 chaos_seconds=40 "},
        {"/bin/false", 1, "soak-long: runs=4 failures=4 failing=soak-1001,soak-1002,chaos-2001,chaos-2002 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.binary);
        ScratchDir scratch;
        std::string cmd = std::string(CP_SOURCE_DIR) + "/scripts/soak-long --matches 2 --soak-seeds 2 --chaos-seconds 20 "
                          "--chaos-seeds 2 --jobs 2 --binary " + c.binary + " >" + scratch.path + "/summary 2>&1";
        int raw = std::system(cmd.c_str());
        std::vector<std::string> lines = ProgramRun::Lines(ProgramRun::Slurp(scratch.path + "/summary"));
        EXPECT_EQ(ProgramRun::StatusOf(raw), c.status);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].rfind(c.summary, 0), 0u) << lines[0];
        size_t logs = lines[0].find("logs=");
        if (logs != std::string::npos) std::filesystem::remove_all(lines[0].substr(logs + 5));
    }
}
