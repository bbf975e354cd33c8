/*
 * Catches log lines in a local list, and puts the former sink back before that list goes out of
 * scope.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/Log.h"

using namespace cp;

TEST(Log, SinkReceivesLinesAndCanBeRestored) {
    std::vector<std::string> lines;
    auto old = Log::SetSink([&](Log::Level, const std::string& s) { lines.push_back(s); });
    Log::Info("TIE....");
    Log::Error("Clip x not found!");
    Log::SetSink(old);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "TIE....");
}
