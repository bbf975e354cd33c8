/*
 * Picks which clip an object's SpriteAnimation plays. Update tries the transitions in the order
 * they were added and takes at most one per frame; if none fires and the clip has stopped, it
 * moves to the state's follow-up.
 */
#include "platform/draw/Animator.h"

#include "platform/core/Object.h"
#include "platform/draw/SpriteAnimation.h"

namespace cp {

void Animator::AddState(const std::string& name, AnimationClip clip, const std::string& next) {
    if (states_.empty()) first_ = name;
    states_[name] = {std::move(clip), next};
}

void Animator::AddTransition(const std::string& from, const std::string& to, const std::string& parameter,
                             bool value) {
    transitions_.push_back({from, to, parameter, value, false});
}

void Animator::AddTriggerTransition(const std::string& from, const std::string& to, const std::string& trigger) {
    transitions_.push_back({from, to, trigger, true, true});
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    // A parameter that was never set reads as false, so a transition waiting for false can fire
    // without any SetBool.
    return it != bools_.end() && it->second;
}

SpriteAnimation& Animator::Animation() {
    SpriteAnimation* a = GetComponent<SpriteAnimation>();
    if (!a) {
        a = object().AddComponent<SpriteAnimation>();
        a->playOnEnable = false;
    }
    return *a;
}

void Animator::Play(const std::string& state) {
    auto it = states_.find(state);
    if (it == states_.end()) return;
    state_ = state;
    Animation().Play(it->second.clip);
}

void Animator::Start() {
    // A state chosen by Play before Start is kept.
    if (state_.empty() && !first_.empty()) Play(first_);
}

bool Animator::Fires(const Transition& t) {
    if (!t.from.empty() && t.from != state_) return false;
    // Without this, a transition from any state would restart its own clip every frame while its
    // bool holds.
    if (t.to == state_) return false;
    if (!t.trigger) return GetBool(t.parameter) == t.value;
    // Reached only when the states fit, so a trigger set too early stays set until a transition
    // can use it.
    return triggers_.erase(t.parameter) > 0;
}

void Animator::Update() {
    for (const Transition& t : transitions_)
        if (Fires(t)) return Play(t.to);
    auto it = states_.find(state_);
    if (it != states_.end() && !it->second.next.empty() && !Animation().IsPlaying()) Play(it->second.next);
}

}  // namespace cp
