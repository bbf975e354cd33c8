#include "platform/time/Scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/base/Log.h"

namespace cp {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::Error("Routine failed");
    }
}

Scheduler::~Scheduler() {
    for (auto& e : routines_)
        if (e.handle) e.handle.destroy();
    for (auto h : zombies_) h.destroy();
}

TimerId Scheduler::Invoke(const Alive& owner, float seconds, std::function<void()> fn, bool realTime) {
    TimerId id = nextId_++;
    timers_.push_back({id, Owner(owner), Now(realTime) + seconds, realTime, std::move(fn)});
    return id;
}

bool Scheduler::Cancel(TimerId id) {
    auto it = std::find_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
    if (it == timers_.end()) return false;
    timers_.erase(it);
    return true;
}

bool Scheduler::IsPending(TimerId id) const {
    return std::any_of(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id && !t.owner.Gone(); });
}

RoutineId Scheduler::Start(const Alive& owner, Routine routine) {
    Routine::CoHandle h = routine.Release();
    if (!h) return 0;
    RoutineId id = nextId_++;
    routines_.push_back({id, Owner(owner), h});
    Resume(h);  // runs to its first wait, as callers expect
    if (!h.promise().stopped && h.done()) Stop(id);
    if (resumeDepth_ == 0) FreeZombies();
    return id;
}

void Scheduler::Stop(RoutineId id) {
    for (size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i].id == id) {
            Finish(i);
            return;
        }
}

bool Scheduler::IsRunning(RoutineId id) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [id](const Entry& e) { return e.id == id && e.handle && !e.owner.Gone(); });
}

size_t Scheduler::TimerCount() const {
    return std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.owner.Gone(); });
}

size_t Scheduler::RoutineCount() const {
    return std::count_if(routines_.begin(), routines_.end(),
                         [](const Entry& e) { return e.handle && !e.owner.Gone(); });
}

void Scheduler::StopAllOf(const Alive& owner) {
    for (size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i].owner.key == &owner && routines_[i].handle) Finish(i);
}

void Scheduler::DropAllOf(const Alive& owner) {
    StopAllOf(owner);
    std::erase_if(timers_, [&owner](const Timer& t) { return t.owner.key == &owner; });
}

// Entries are only nulled here; the vector is compacted between passes, so a
// routine may start or stop others while it runs.
void Scheduler::Finish(size_t index) {
    Routine::CoHandle h = routines_[index].handle;
    routines_[index].handle = {};
    if (!h) return;
    // A routine may stop itself (or switch its object off) while it runs: its
    // frame is still on the stack then, so it is freed once the stack unwinds.
    if (resumeDepth_ > 0) {
        h.promise().stopped = true;
        zombies_.push_back(h);
    } else {
        h.destroy();
    }
}

void Scheduler::RunFixedStep() { RunRoutines(Phase::FIXED); }

void Scheduler::RunFrame() {
    RunRoutines(Phase::FRAME);

    std::vector<Timer> due;
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->owner.Gone()) {
            it = timers_.erase(it);
        } else if (Now(it->realTime) >= it->fireAt) {
            due.push_back(std::move(*it));
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) { return a.fireAt < b.fireAt; });
    for (auto& t : due) {
        // An earlier timer of this pass may have destroyed the owner.
        if (t.owner.Gone()) continue;
        t.fn();
    }
}

void Scheduler::RunRoutines(Phase phase) {
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!routines_[i].handle) continue;
        if (routines_[i].owner.Gone()) {
            Finish(i);
            continue;
        }
        Routine::CoHandle h = routines_[i].handle;
        if (Poll(h, phase)) {
            // The routine may have stopped itself (and been nulled) while running.
            if (routines_[i].handle == h) Finish(i);
        }
    }
    std::erase_if(routines_, [](const Entry& e) { return !e.handle; });
    FreeZombies();
}

// Returns true when the routine has finished.
bool Scheduler::Poll(Routine::CoHandle h, Phase phase) {
    auto& p = h.promise();
    bool frame = phase == Phase::FRAME;
    switch (p.wait) {
        case Routine::Wait::NONE:
            break;
        case Routine::Wait::SECONDS:
            if (!frame) return false;
            if (Now(p.realTime) < p.resumeAt) return false;
            break;
        case Routine::Wait::UNTIL:
            if (!frame || !p.until()) return false;
            break;
        case Routine::Wait::FRAME:
            if (!frame) return false;
            break;
        case Routine::Wait::FIXED_STEP:
            if (frame) return false;
            break;
        case Routine::Wait::CHILD:
            if (!Poll(p.child, phase)) return false;
            p.child.destroy();
            p.child = {};
            break;
    }
    Resume(h);
    return !p.stopped && h.done();
}

void Scheduler::Resume(Routine::CoHandle h) {
    auto& p = h.promise();
    if (p.stopped) return;
    p.wait = Routine::Wait::NONE;
    p.until = nullptr;
    ++resumeDepth_;
    h.resume();
    --resumeDepth_;
    Arm(h);
    // A nested routine starts at once and, if it needs no wait, hands back at once.
    while (!h.done() && p.wait == Routine::Wait::CHILD && !p.childStarted) {
        p.childStarted = true;
        Resume(p.child);
        if (!p.child.done()) break;
        p.child.destroy();
        p.child = {};
        p.wait = Routine::Wait::NONE;
        if (p.stopped) break;
        ++resumeDepth_;
        h.resume();
        --resumeDepth_;
        Arm(h);
    }
}

// A wait for seconds counts from the moment the routine began waiting.
void Scheduler::Arm(Routine::CoHandle h) {
    auto& p = h.promise();
    if (!h.done() && p.wait == Routine::Wait::SECONDS && p.resumeAt < 0) p.resumeAt = Now(p.realTime) + p.seconds;
}

void Scheduler::FreeZombies() {
    for (auto z : zombies_) z.destroy();
    zombies_.clear();
}

}  // namespace cp
