#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/time/Clock.h"
#include "platform/time/Routine.h"

namespace cp {

using TimerId = uint64_t;
using RoutineId = uint64_t;

// One-shot timers and routines of a scene. Each belongs to an owner (a
// component, or an object for its own delayed destroy) and is dropped, never
// run, once the owner is gone; the scene drops them as it destroys the owner,
// and stops routines when the owner's object is switched off.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    TimerId Invoke(const Alive& owner, float seconds, std::function<void()> fn, bool realTime = false);
    bool Cancel(TimerId id);
    bool IsPending(TimerId id) const;

    RoutineId Start(const Alive& owner, Routine routine);
    void Stop(RoutineId id);
    bool IsRunning(RoutineId id) const;
    void StopAllOf(const Alive& owner);
    // Timers and routines both: the owner is being destroyed.
    void DropAllOf(const Alive& owner);

    // Called by the scene: after each physics step, and once a frame after Update.
    void RunFixedStep();
    void RunFrame();

    // Pending ones whose owners are still there.
    size_t TimerCount() const;
    size_t RoutineCount() const;

private:
    // Who a timer or routine belongs to: the address to match, the token to see it is still there.
    struct Owner {
        const Alive* key;
        std::weak_ptr<const char> life;

        explicit Owner(const Alive& owner) : key(&owner), life(owner.LifeToken()) {}
        bool Gone() const { return life.expired(); }
    };
    struct Timer {
        TimerId id;
        Owner owner;
        double fireAt;
        bool realTime;
        std::function<void()> fn;
    };
    struct Entry {
        RoutineId id;
        Owner owner;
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

    const Clock& clock_;
    int resumeDepth_ = 0;
    std::vector<Routine::CoHandle> zombies_;
    std::vector<Timer> timers_;
    std::vector<Entry> routines_;
    uint64_t nextId_ = 1;
};

}  // namespace cp
