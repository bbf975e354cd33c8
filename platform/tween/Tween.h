#pragma once
#include <cstdint>

#include "platform/base/OwnedCall.h"

namespace cp {

class Object;

using TweenId = uint64_t;

enum class LoopType { RESTART, YOYO };

// The timeline shared by single tweens and sequences: a delay, then `loops`
// runs of the duration, each starting over or going back the way it came.
// Subclasses say what a point of one run looks like. Made and driven by the
// TweenManager; game code holds a TweenHandle.
class Tween {
public:
    Tween(TweenId id, double duration) : duration_(duration > 0 ? duration : 0), id_(id) {}
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Frame times are floats: a frame that ends this little past the end of a
    // run, or of the tween, shows that end (0.2 s at 60 fps takes 12 frames).
    static constexpr double kSlack = 1e-5;

    TweenId id() const { return id_; }

    // Set through TweenHandle, before the tween starts.
    double delay = 0;
    int loops = 1;  // -1 runs for ever
    LoopType loopType = LoopType::RESTART;
    bool realTime = false;
    bool paused = false;
    // Each runs only while its own owner is there, as well as the tween's target.
    OwnedCall<> onComplete;
    OwnedCall<> onUpdate;

    // Delay plus every run; infinite for endless loops.
    double Length() const;
    double Time() const { return time_; }
    bool Started() const { return started_; }
    // Plays the tween at t seconds from its creation, delay included. Inside a
    // sequence that goes back and forth t also runs backwards.
    void Render(double t);
    // Back to the start for the next run of a restarting sequence; start values stay.
    virtual void Rewind();

    void Kill() { killed_ = true; }
    bool Killed() const { return killed_; }
    // False once killed, finished or left without its target; a tween in a
    // sequence plays as long as the sequence does.
    bool Playing() const;
    Tween* Parent() const { return parent_; }
    void SetParent(Tween* parent) { parent_ = parent; }

    virtual bool TargetAlive() const = 0;
    virtual bool Targets(const Object* object) const = 0;

protected:
    // The delay is over: capture the start values.
    virtual void Begin() {}
    // Moves within one run from a to b seconds (b < a when going back). A
    // forward move from exactly 0 begins the run.
    virtual void Seek(double a, double b) = 0;
    // A restarting run begins again.
    virtual void OnRestart() {}
    bool Stopped() const { return killed_ || !TargetAlive(); }

    double duration_;  // of one run

private:
    double RunsLength() const;
    void Walk(double from, double to);
    void SeekRun(double a, double b);
    void Finish(double to);

    TweenId id_;
    Tween* parent_ = nullptr;
    double time_ = 0;
    long run_ = 0;
    bool started_ = false;
    bool done_ = false;
    bool killed_ = false;
};

}  // namespace cp
