#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/time/Clock.h"
#include "platform/base/Handle.h"
#include "platform/time/Routine.h"

namespace cp {

class Component;

using TimerId = uint64_t;
using RoutineId = uint64_t;

// One-shot timers and routines of a scene. Each belongs to a component (or to
// nobody) and is dropped when its owner is destroyed; routines also stop when
// the owner's object is switched off.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    TimerId Invoke(Component* owner, float seconds, std::function<void()> fn, bool realTime = false);
    bool Cancel(TimerId id);
    bool IsPending(TimerId id) const;

    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    bool IsRunning(RoutineId id) const;
    void StopAllOf(const Component* owner);

    // Called by the scene: after each physics step, and once a frame after Update.
    void RunFixedStep();
    void RunFrame();

    size_t TimerCount() const { return timers_.size(); }
    size_t RoutineCount() const;

private:
    struct Timer {
        TimerId id;
        Handle<Component> owner;
        bool owned;
        double fireAt;
        bool realTime;
        std::function<void()> fn;
    };
    struct Entry {
        RoutineId id;
        Handle<Component> owner;
        bool owned;
        const Component* ownerKey;
        Routine::CoHandle handle;
    };
    enum class Phase { FIXED, FRAME };

    void RunRoutines(Phase phase);
    bool Poll(Routine::CoHandle h, Phase phase);
    void Resume(Routine::CoHandle h);
    void Finish(size_t index);
    void FreeZombies();
    void Arm(Routine::CoHandle h);
    double Now(bool realTime) const { return realTime ? clock_.unscaledTime : clock_.time; }
    bool OwnerGone(const Handle<Component>& owner, bool owned) const { return owned && !owner; }

    const Clock& clock_;
    int resumeDepth_ = 0;
    std::vector<Routine::CoHandle> zombies_;
    std::vector<Timer> timers_;
    std::vector<Entry> routines_;
    uint64_t nextId_ = 1;
};

}  // namespace cp
