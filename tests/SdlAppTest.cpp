#include <dirent.h>
#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/audio/SoundBank.h"
#include "platform/engine/StandardEngine.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlWindow.h"
#include "tests/VirtualDisplay.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace cp;

namespace {

int forks = 0;
int mostThreads = 0;

int ThreadsNow() {
    int threads = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (dirent* entry = readdir(tasks)) threads += entry->d_name[0] != '.';
        closedir(tasks);
    }
    return threads;
}

void BeforeFork() {
    ++forks;
    mostThreads = std::max(mostThreads, ThreadsNow());
}

}  // namespace

// Starting the video system can fork a helper (with no session bus, a launcher for one). A child
// forked while another thread holds a lock it needs, such as the allocator's, waits for ever, and so
// does the program for it: nothing of ours may run yet, not even the threads that make the sounds.
TEST(SdlApp, NothingElseRunsWhenOpeningTheWindowForks) {
    if (!VirtualDisplay::Installed()) GTEST_SKIP() << "Xvfb is not installed";
    VirtualDisplay display("640x480");
    ASSERT_NE(display.Name(), "") << "Xvfb did not start";
    setenv("DISPLAY", display.Name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    pthread_atfork(BeforeFork, nullptr, nullptr);

#if defined(__SANITIZE_ADDRESS__)
    // The display's and the bus's own libraries keep a little memory to the end; that is not ours to find.
    __lsan::ScopedDisabler theirs;
#endif
    StandardEngine engine;
    SoundBank bank;
    SdlApp::Options options;
    options.sounds = &bank;
    options.windowSize = {640, 480};
    {
        SdlApp app(engine, options);
        EXPECT_TRUE(app.window() && app.window()->Ok());
    }
    if (forks == 0) GTEST_SKIP() << "opening a window forked nothing here";
    EXPECT_EQ(mostThreads, 1);
}
