#include <cstdlib>

// Tests draw and play nowhere unless they ask for a display of their own, so the machine's screen
// and sound card never change what a test sees; a driver already named in the environment wins.
// (Set here rather than by ctest, whose test properties cannot carry two variables through test
// discovery.)
namespace {
const bool kDummyDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
}  // namespace
