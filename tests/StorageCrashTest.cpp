#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "platform/store/SaveStore.h"
#include "platform/store/Settings.h"
#include "platform/store/Storage.h"
#include "tests/StorageFixture.h"

using namespace cp;
using namespace cp::test;

namespace {

using Record = SaveStore::Record;

// Two complete versions of everything, big enough that one commit spans many pages.
struct Version {
    std::string big;
    std::vector<std::string> list;
    std::vector<Record> records;
    int counter;
};

Version MakeVersion(char fill, size_t items, int counter) {
    Version v{std::string(300000, fill), {}, {}, counter};
    std::string quoted = "it's \"";
    quoted.append(1, fill).append("\"\n,;");
    v.big.replace(0, 12, quoted);
    for (size_t i = 0; i < items; ++i) {
        std::string item(1, fill);
        item.append(std::to_string(i)).append(200, fill);
        v.list.push_back(item);
        v.records.push_back({{"id", std::to_string(i)}, {"isUnlocked", fill == 'a' ? "1" : "0"}});
    }
    return v;
}

const Version& VersionA() {
    static const Version v = MakeVersion('a', 400, 1);
    return v;
}
const Version& VersionB() {
    static const Version v = MakeVersion('b', 250, 2);
    return v;
}

// The child's whole life: write A and B by turns until killed. It never returns, so it
// never runs the test framework's code after the fork.
// The child's whole life: write A and B by turns until killed. Whatever happens it
// never returns into the test framework's code after the fork.
[[noreturn]] void WriteUntilKilled(const std::string& dir, int progressFd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        Storage storage(dir);
        Settings settings(storage);
        SaveStore saves(storage);
        for (long round = 0;; ++round) {
            const Version& v = round % 2 == 0 ? VersionA() : VersionB();
            settings.SetString("big", v.big);
            saves.SaveList("TROPHY_LIST_KEY", v.list);
            saves.SaveRecords("PongLevel", v.records);
            settings.SetInt("counter", v.counter);
            const char done = 1;
            ssize_t written = write(progressFd, &done, 1);  // may fail once the parent stops reading
            (void)written;
        }
    } catch (...) {
    }
    _exit(1);
}

// Forks a writer, lets it finish `rounds` full rounds, waits delayUs more, then kills it.
void KillWriterMidway(const std::string& dir, int rounds, int delayUs) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    fcntl(fds[1], F_SETFL, O_NONBLOCK);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        WriteUntilKilled(dir, fds[1]);
    }
    close(fds[1]);
    char byte;
    for (int seen = 0; seen < rounds && read(fds[0], &byte, 1) == 1; ++seen) {
    }
    usleep(static_cast<useconds_t>(delayUs));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended on its own";
}

template <typename T>
bool IsOneOf(const T& value, const T& a, const T& b) {
    return value == a || value == b;
}

}  // namespace

TEST(StorageCrash, KilledWriterLeavesOldOrNewValuesNeverTorn) {
    struct Round {
        bool freshDir;   // kills while the store is still being made
        int fullRounds;  // writes known to be complete before the kill
        int maxDelayUs;
    };
    const std::vector<Round> rounds = {
        {true, 0, 0},      {true, 0, 500},    {true, 0, 2000},   {true, 0, 5000},
        {false, 1, 0},     {false, 1, 3000},  {false, 2, 10000}, {false, 1, 20000},
        {false, 3, 7000},  {false, 1, 15000}, {false, 2, 1000},  {false, 1, 30000},
    };
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);

    auto shared = std::make_unique<TempDir>();
    for (size_t i = 0; i < rounds.size(); ++i) {
        const Round& r = rounds[i];
        std::unique_ptr<TempDir> fresh = r.freshDir ? std::make_unique<TempDir>() : nullptr;
        const std::string dir = fresh ? fresh->Path() : shared->Path();
        const int delay = std::uniform_int_distribution<int>(0, r.maxDelayUs)(rng);
        SCOPED_TRACE("round " + std::to_string(i) + ", delay " + std::to_string(delay) + " us");
        KillWriterMidway(dir, r.fullRounds, delay);

        LogCapture log;
        Storage storage(dir);
        Settings settings(storage);
        SaveStore saves(storage);
        EXPECT_FALSE(storage.IsInMemory());
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
        EXPECT_TRUE(DamagedCopies(dir).empty());

        const std::string big = settings.GetString("big");
        const auto list = saves.LoadList("TROPHY_LIST_KEY");
        const auto records = saves.LoadRecords("PongLevel");
        const int counter = settings.GetInt("counter");
        if (r.fullRounds > 0) {
            // Each value is one of the two complete versions, independently of the others.
            EXPECT_TRUE(IsOneOf(big, VersionA().big, VersionB().big)) << big.size() << big.substr(0, 12);
            EXPECT_TRUE(IsOneOf(list, VersionA().list, VersionB().list)) << list.size();
            EXPECT_TRUE(IsOneOf(records, VersionA().records, VersionB().records)) << records.size();
            EXPECT_TRUE(IsOneOf(counter, 1, 2)) << counter;
        } else {
            EXPECT_TRUE(big.empty() || IsOneOf(big, VersionA().big, VersionB().big)) << big.size();
            EXPECT_TRUE(list.empty() || IsOneOf(list, VersionA().list, VersionB().list)) << list.size();
            EXPECT_TRUE(records.empty() || IsOneOf(records, VersionA().records, VersionB().records));
        }
    }
}
