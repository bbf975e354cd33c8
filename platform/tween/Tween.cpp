#include "platform/tween/Tween.h"

#include <algorithm>
#include <limits>

namespace cp {

double Tween::RunsLength() const {
    if (duration_ == 0) return 0;
    return loops < 0 ? std::numeric_limits<double>::infinity() : loops * duration_;
}

double Tween::Length() const { return delay + RunsLength(); }

bool Tween::Playing() const {
    if (Stopped()) return false;
    return parent_ ? parent_->Playing() : !done_;
}

void Tween::Rewind() {
    time_ = 0;
    run_ = 0;
    done_ = false;
}

void Tween::Render(double t) {
    if (Stopped()) return;
    double previous = time_;
    time_ = t;
    bool starting = !started_;
    if (starting) {
        if (t < delay) return;
        started_ = true;
        previous = delay;
        Begin();
        if (Stopped()) return;
    }
    double runs = RunsLength();
    double from = std::clamp(previous - delay, 0.0, runs);
    double to = std::clamp(t - delay, 0.0, runs);
    // A start right at the end of the delay has nothing to show yet, unless the tween takes no time.
    if (from == to && !(starting && runs == 0)) return;
    Walk(from, to);
    if (Stopped()) return;
    onUpdate();
    if (!Stopped()) Finish(to);
}

void Tween::Finish(double to) {
    bool wasDone = done_;
    done_ = to >= RunsLength();
    if (done_ && !wasDone) {
        auto fn = onComplete;  // the callback may replace itself
        fn();
    }
}

// Goes run by run, so that a frame spanning a loop's end shows that end and
// a sequence sees every step it passes.
void Tween::Walk(double from, double to) {
    const double d = duration_;
    const bool forward = to >= from;
    double a = from - run_ * d;
    while (true) {
        bool lastRun = forward ? (loops >= 0 && run_ >= loops - 1) : run_ == 0;
        double b = to - run_ * d;
        bool clipped = !lastRun && (forward ? b > d + kSlack : b < -kSlack);
        if (clipped) b = forward ? d : 0;
        if (a != b || d == 0) SeekRun(a, b);
        if (!clipped || Stopped()) return;
        run_ += forward ? 1 : -1;
        a = forward ? 0 : d;
        if (forward && loopType == LoopType::RESTART) OnRestart();
    }
}

void Tween::SeekRun(double a, double b) {
    const double d = duration_;
    a = std::clamp(a, 0.0, d);
    b = std::clamp(b, 0.0, d);
    if (loopType == LoopType::YOYO && run_ % 2 == 1)
        Seek(d - a, d - b);
    else
        Seek(a, b);
}

}  // namespace cp
