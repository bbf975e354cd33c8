/*
 * Owns the tweens of a scene, sequences and their children alike, in one vector sorted by id. The
 * factory calls wrap a property in a getter and setter over four floats, so one ValueTween class
 * serves them all, and return a handle that finds the tween by id. Update advances only tweens
 * without a parent, since a sequence renders its own children, and ended tweens are freed once the
 * pass is over.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"

namespace cp {

namespace {

using Value = ValueTween::Value;

Value Pack(Vec2 v) { return {v.x, v.y, 0, 0}; }
Vec2 UnpackVec2(const Value& v) { return {v[0], v[1]}; }

// The climb ends because Sequence::CanHold refuses cycles.
const Tween& Root(const Tween& t) { return t.Parent() ? Root(*t.Parent()) : t; }

}  // namespace

TweenManager::TweenManager(Scene&) {}

TweenManager::~TweenManager() = default;

TweenHandle TweenManager::Add(std::unique_ptr<Tween> tween) {
    TweenId id = tween->id();
    // Ids must arrive in rising order, because Find searches by halves; each factory takes its id
    // just before adding.
    tweens_.push_back(std::move(tween));
    return {*this, id};
}

TweenHandle TweenManager::AddValue(TweenTarget target, float duration, Value to, ValueTween::Getter get,
                                   ValueTween::Setter set) {
    return Add(std::make_unique<ValueTween>(nextId_++, duration, target, to, std::move(get), std::move(set)));
}

TweenHandle TweenManager::Scale(Object* target, Vec2 to, float duration) {
    // The lambdas hold a raw pointer. Tween::Render returns before using them once TargetAlive is
    // false.
    return AddValue(
        target, duration, Pack(to), [target] { return Pack(target->LocalScale()); },
        [target](const Value& v) { target->SetLocalScale(UnpackVec2(v)); });
}

TweenHandle TweenManager::Scale(Object* target, float to, float duration) { return Scale(target, {to, to}, duration); }

TweenHandle TweenManager::Move(Object* target, Vec2 worldTo, float duration) {
    return AddValue(
        target, duration, Pack(worldTo), [target] { return Pack(target->Position()); },
        [target](const Value& v) { target->SetPosition(UnpackVec2(v)); });
}

TweenHandle TweenManager::MoveLocal(Object* target, Vec2 to, float duration) {
    return AddValue(
        target, duration, Pack(to), [target] { return Pack(target->LocalPosition()); },
        [target](const Value& v) { target->SetLocalPosition(UnpackVec2(v)); });
}

TweenHandle TweenManager::Rotate(Object* target, float localDegrees, float duration) {
    return AddValue(
        target, duration, {localDegrees}, [target] { return Value{target->LocalRotation()}; },
        [target](const Value& v) { target->SetLocalRotation(v[0]); });
}

TweenHandle TweenManager::Tint(TweenTarget owner, Color* field, Color to, float duration) {
    if (!field) {
        Log::Error("Tween: no colour to tint");
        return {};
    }
    // Only the owner is checked for life, so the field must last as long as the owner does.
    return AddValue(
        owner, duration, {to.r, to.g, to.b, to.a}, [field] { return Value{field->r, field->g, field->b, field->a}; },
        [field](const Value& v) { *field = {v[0], v[1], v[2], v[3]}; });
}

TweenHandle TweenManager::Fade(TweenTarget owner, Color* field, float alpha, float duration) {
    if (!field) {
        Log::Error("Tween: no colour to fade");
        return {};
    }
    // Writes nothing but alpha, so changes made to the other channels during the fade are kept.
    return AddValue(
        owner, duration, {alpha}, [field] { return Value{field->a}; }, [field](const Value& v) { field->a = v[0]; });
}

TweenHandle TweenManager::Float(TweenTarget owner, float from, float to, float duration,
                                std::function<void(float)> set) {
    // There is no getter, as nothing can be read back; From supplies the start value at once.
    return AddValue(owner, duration, {to}, nullptr, [set = std::move(set)](const Value& v) { set(v[0]); })
        .From(from);
}

TweenHandle TweenManager::Vector(TweenTarget owner, Vec2 from, Vec2 to, float duration,
                                 std::function<void(Vec2)> set) {
    return AddValue(owner, duration, Pack(to), nullptr,
                    [set = std::move(set)](const Value& v) { set(UnpackVec2(v)); })
        .From(from);
}

TweenHandle TweenManager::NewSequence(TweenTarget owner) {
    // Starts with length 0, so without a delay an empty sequence ends in its first Update. Add the
    // steps before then.
    return Add(std::make_unique<Sequence>(nextId_++, owner));
}

Tween* TweenManager::Find(TweenId id) const {
    // A killed tween is still found here until FreeEnded removes it.
    auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id, [](const auto& t, TweenId v) { return t->id() < v; });
    return it != tweens_.end() && (*it)->id() == id ? it->get() : nullptr;
}

// Only marks tweens, so a callback may call this while Update is looping.
void TweenManager::KillAll(const Object* target) {
    for (auto& t : tweens_)
        if (t->Targets(target)) t->Kill();
}

void TweenManager::Update(float dt, float unscaledDt) {
    // Indexed, and only as far as the tweens there were before the pass.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // A callback may add tweens and make the vector reallocate, but this reference stays good
        // because each tween has its own heap allocation.
        Tween& t = *tweens_[i];
        if (t.Parent() || t.paused || !t.Playing()) continue;
        double next = t.Time() + (t.realTime ? unscaledDt : dt);
        // Snaps to the exact end: with a length of 0.2, a time of 0.199995 becomes 0.2. An endless
        // tween has infinite length and is not snapped.
        if (next > t.Length() - Tween::kSlack) next = t.Length();
        t.Render(next);
    }
    FreeEnded();
}

// A sequence's tweens go with it. All are judged before any is freed, since
// judging a tween asks its sequence.
void TweenManager::FreeEnded() {
    std::vector<bool> ended(tweens_.size());
    // Judged by the root, so a finished or killed child stays while its sequence plays, which
    // still points to it and may rewind it.
    for (size_t i = 0; i < tweens_.size(); ++i) ended[i] = !Root(*tweens_[i]).Playing();
    size_t kept = 0;
    for (size_t i = 0; i < tweens_.size(); ++i)
        if (!ended[i]) {
            // Keeps the id order for Find: if only the middle one of three has ended, the third
            // moves to slot 1 and the size becomes 2.
            if (kept != i) tweens_[kept] = std::move(tweens_[i]);
            ++kept;
        }
    tweens_.resize(kept);
}

}  // namespace cp
