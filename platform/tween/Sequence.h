#pragma once
#include <functional>
#include <vector>

#include "platform/base/OwnedCall.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTarget.h"

namespace cp {

// Tweens, waits and callbacks laid out on one timeline. The tweens in it are
// driven by the sequence, which dies with its owner or with any of their targets.
class Sequence final : public Tween {
public:
    Sequence(TweenId id, TweenTarget owner) : Tween(id, 0), owner_(owner) {}

    // Each refuses (logs, and returns false) once the sequence has started, and
    // takes only tweens that have not started, end, and are in no other sequence.
    bool Append(Tween& tween);
    // Alongside the step added last.
    bool Join(Tween& tween);
    void AppendInterval(double seconds);
    // Called only while `owner` is there.
    void AppendCallback(const Alive& owner, std::function<void()> fn);

    void Rewind() override;
    bool TargetAlive() const override;
    bool Targets(const Object* object) const override;

private:
    struct Step {
        double at;
        Tween* tween;  // or a callback
        OwnedCall<> call;
    };

    bool Insert(double at, Tween& tween);
    bool CanGrow() const;
    bool CanHold(const Tween& tween) const;
    void Seek(double a, double b) override;
    void OnRestart() override;

    TweenTarget owner_;
    // In order of their start times: each step starts at or after the one before.
    std::vector<Step> steps_;
    double lastStart_ = 0;
};

}  // namespace cp
