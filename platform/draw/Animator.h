#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/draw/AnimationClip.h"
#include "platform/core/Component.h"

namespace cp {

class SpriteAnimation;

// A small state machine over clips: states name clips, transitions move
// between states when a bool parameter has a value or a trigger is set (a
// trigger is used up by the transition it fires). A state whose clip does not
// loop can name the state to go to when it has played.
class Animator : public Component {
public:
    // The first state added is where the animator starts.
    void AddState(const std::string& name, AnimationClip clip, const std::string& next = "");
    // From `from` ("" for any state) to `to` while the bool `parameter` equals `value`.
    void AddTransition(const std::string& from, const std::string& to, const std::string& parameter,
                       bool value = true);
    // From `from` ("" for any state) to `to` when `trigger` is set.
    void AddTriggerTransition(const std::string& from, const std::string& to, const std::string& trigger);

    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }

    const std::string& State() const { return state_; }
    void Play(const std::string& state);

    void Start() override;
    void Update() override;

private:
    struct StateInfo {
        AnimationClip clip;
        std::string next;
    };
    struct Transition {
        std::string from, to, parameter;
        bool value;
        bool trigger;
    };
    SpriteAnimation& Animation();
    bool Fires(const Transition& t);

    std::map<std::string, StateInfo> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, bool> bools_;
    std::set<std::string> triggers_;
    std::string first_, state_;
};

}  // namespace cp
