#pragma once
#include <array>
#include <map>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/input/InputEvent.h"

namespace cp {

class QueuedInputBackend;

// Presses random points of the screen with up to four fingers, random seat keys
// and random gamepad input, across menus, games and scenes, and checks that the
// game never freezes outside the pausing panel. At the end it goes home and
// checks the home menu is there. One is placed in every scene; the run's state
// lives in `Run`, which outlives them.
class ChaosMonkey : public Component {
public:
    struct Run {
        float seconds = 60;
        double elapsed = 0;
        std::array<float, 4> fingerLeft{};  // seconds each finger stays down; 0 = up
        std::array<Vec2, 4> fingerAt{};
        std::vector<std::pair<std::string, float>> keysHeld;
        bool padsAdded = false;
        uint64_t seed = 0;  // printed, so a failing run can be played again
        bool finishing = false;
        bool concluded = false;
        int presses = 0;
        // Seconds spent in each scene, by name.
        std::map<std::string, double> scenes;
        std::string failure;
    };

    // Going home takes a second; a run still going this long after its time never ends by itself.
    static constexpr float kMostFinishSeconds = 60;

    Run* run = nullptr;

    // The one line a run ends with (and its failure, if any, on the error log).
    static void PrintSummary(const Run& run);

    void Start() override;
    void Update() override;

private:
    QueuedInputBackend* Input() const;
    void Press();
    void MoveFingers();
    void Keys();
    void Pads();
    bool OverForbidden(Vec2 window) const;
    void Check();
    void Finish();
    // On real time: the check must come even if something paused the game again.
    Routine CheckHome();
    void Conclude(const std::string& failure);
    void ReleaseAll();
    void Inject(InputEvent e) const;
};

}  // namespace cp
