/*
 * Turns chained set-up calls into changes on a tween that the manager owns. The handle keeps only
 * a manager reference and an id, and each call looks the tween up again through Get, so a freed
 * tween gives null and the call is skipped. Value and AsSequence narrow that result for calls that
 * fit one kind of tween, and log only when a tween exists but is of the other kind.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/base/Log.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

namespace cp {

TweenHandle::TweenHandle(TweenManager& manager, TweenId id) : manager_(&manager), id_(id) {}

Tween* TweenHandle::Get() const {
    TweenManager* m = manager_.Get();
    return m ? m->Find(id_) : nullptr;
}

ValueTween* TweenHandle::Value() const {
    Tween* t = Get();
    auto* v = dynamic_cast<ValueTween*>(t);
    if (t && !v) Log::Error("Tween: a sequence has no ease or start value");
    return v;
}

Sequence* TweenHandle::AsSequence() const {
    Tween* t = Get();
    auto* s = dynamic_cast<Sequence*>(t);
    if (t && !s) Log::Error("Tween: only a sequence takes steps");
    return s;
}

bool TweenHandle::IsActive() const {
    Tween* t = Get();
    return t && t->Playing();
}

void TweenHandle::Kill() {
    // Only sets a flag, so this can be called from a tween's own callback; the manager frees the
    // tween after an Update pass.
    if (Tween* t = Get()) t->Kill();
}

TweenHandle& TweenHandle::Pause() {
    // The manager reads this flag on root tweens only; a tween inside a sequence follows the
    // sequence.
    if (Tween* t = Get()) t->paused = true;
    return *this;
}

TweenHandle& TweenHandle::Resume() {
    if (Tween* t = Get()) t->paused = false;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (Tween* t = Get()) t->delay = seconds;
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (ValueTween* v = Value()) v->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (Tween* t = Get()) {
        // Any negative count makes the length infinite when the duration is above zero, and a
        // sequence then refuses the tween.
        t->loops = count;
        t->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetRealTime(bool on) {
    if (Tween* t = Get()) t->realTime = on;
    return *this;
}

TweenHandle& TweenHandle::From(float value) { return From(Color(value, value, value, value)); }

// The unused channels are zero, as in the manager's Pack.
TweenHandle& TweenHandle::From(Vec2 value) { return From(Color(value.x, value.y, 0, 0)); }

TweenHandle& TweenHandle::From(Color value) {
    if (ValueTween* v = Value()) v->SetFrom({value.r, value.g, value.b, value.a});
    return *this;
}

TweenHandle& TweenHandle::OnComplete(const Alive& owner, std::function<void()> fn) {
    // There is one slot, so a second call replaces the first callback.
    if (Tween* t = Get()) t->onComplete = OwnedCall<>(owner, std::move(fn));
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(const Alive& owner, std::function<void()> fn) {
    if (Tween* t = Get()) t->onUpdate = OwnedCall<>(owner, std::move(fn));
    return *this;
}

Tween* TweenHandle::StepOf(const TweenHandle& tween) const {
    // A sequence keeps a raw pointer to each step, which holds only if one manager frees both
    // together.
    if (!(tween.manager_ == manager_)) {
        Log::Error("Tween: a sequence takes only tweens of its own scene");
        return nullptr;
    }
    return tween.Get();
}

TweenHandle& TweenHandle::Append(const TweenHandle& tween) {
    // A refusal by the sequence is logged there and its result dropped, so the chain goes on.
    if (Sequence* s = AsSequence(); s)
        if (Tween* t = StepOf(tween)) s->Append(*t);
    return *this;
}

TweenHandle& TweenHandle::Join(const TweenHandle& tween) {
    if (Sequence* s = AsSequence(); s)
        if (Tween* t = StepOf(tween)) s->Join(*t);
    return *this;
}

TweenHandle& TweenHandle::AppendInterval(float seconds) {
    if (Sequence* s = AsSequence()) s->AppendInterval(seconds);
    return *this;
}

TweenHandle& TweenHandle::AppendCallback(const Alive& owner, std::function<void()> fn) {
    if (Sequence* s = AsSequence()) s->AppendCallback(owner, std::move(fn));
    return *this;
}

}  // namespace cp
