// Whole matches with bots and random presses everywhere, long enough to find
// what only shows after hours: a ctest case per seed, so they run side by side.
#include <gtest/gtest.h>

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
    for (int seed : {21, 22, 23, 24}) out.push_back({"Soak" + std::to_string(seed), "--soak 150 --seed " + std::to_string(seed)});
    return out;
}

std::vector<LongRun> Chaos() {
    std::vector<LongRun> out;
    for (int seed = 31; seed <= 38; ++seed)
        out.push_back({"Chaos" + std::to_string(seed), "--chaos 900 --seed " + std::to_string(seed)});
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
