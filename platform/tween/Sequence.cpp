/*
 * Lays child tweens and callbacks out on one timeline and plays them as its time moves. Steps can
 * be added only until the first start, each at duration_ or lastStart_, which keeps steps_ sorted.
 * Tween::Render then leads to Seek, which gives each child the time since its own start.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"

namespace cp {

bool Sequence::Append(Tween& tween) { return Insert(duration_, tween); }

bool Sequence::Join(Tween& tween) { return Insert(lastStart_, tween); }

void Sequence::AppendInterval(double seconds) {
    if (!CanGrow()) return;
    // A Join after this starts with the wait: a 2 s tween and a 1 s interval leave lastStart_ at 2
    // and duration_ at 3.
    lastStart_ = duration_;
    duration_ += std::max(seconds, 0.0);
}

void Sequence::AppendCallback(const Alive& owner, std::function<void()> fn) {
    if (!CanGrow()) return;
    lastStart_ = duration_;
    steps_.push_back({duration_, nullptr, OwnedCall<>(owner, std::move(fn))});
}

bool Sequence::CanGrow() const {
    if (Started()) Log::Error("Tween: a sequence cannot grow once it has started");
    return !Started();
}

bool Sequence::CanHold(const Tween& tween) const {
    if (tween.Started() || tween.Parent() || !std::isfinite(tween.Length())) return false;
    // Climbs to the root, so neither this sequence nor one that contains it can become its own
    // step.
    for (const Tween* t = this; t; t = t->Parent())
        if (t == &tween) return false;
    return true;
}

bool Sequence::Insert(double at, Tween& tween) {
    if (!CanGrow()) return false;
    if (!CanHold(tween)) {
        Log::Error("Tween: a sequence takes only unstarted, finite tweens that are in no other sequence");
        return false;
    }
    tween.SetParent(this);
    steps_.push_back({at, &tween, {}});
    lastStart_ = at;
    // The length is read once, so changing a child's delay or loops later moves no step.
    duration_ = std::max(duration_, at + tween.Length());
    return true;
}

void Sequence::Seek(double a, double b) {
    if (b >= a) {
        for (auto& s : steps_) {
            if (s.at > b) break;
            if (s.tween)
                s.tween->Render(b - s.at);
            else if (s.at > a || (a == 0 && s.at == 0))
                s.call();
            if (Stopped()) return;
        }
        return;
    }
    // Going back: later steps first, each down to where b puts it.
    for (auto s = steps_.rbegin(); s != steps_.rend(); ++s) {
        // Steps starting after a have nothing to undo, and callbacks stay silent on the way back.
        if (!s->tween || s->at > a) continue;
        s->tween->Render(std::max(b - s->at, 0.0));
        if (Stopped()) return;
    }
}

void Sequence::OnRestart() {
    for (auto& s : steps_)
        if (s.tween) s.tween->Rewind();
}

void Sequence::Rewind() {
    Tween::Rewind();
    OnRestart();
}

bool Sequence::TargetAlive() const {
    // A killed child is passed over, so the other steps play on, while a lost target ends the
    // whole sequence.
    return owner_.Alive() && std::all_of(steps_.begin(), steps_.end(), [](const Step& s) {
               return !s.tween || s.tween->Killed() || s.tween->TargetAlive();
           });
}

bool Sequence::Targets(const Object* object) const {
    if (!object) return false;
    if (owner_.object() == object) return true;
    return std::any_of(steps_.begin(), steps_.end(),
                       [object](const Step& s) { return s.tween && !s.tween->Killed() && s.tween->Targets(object); });
}

}  // namespace cp
