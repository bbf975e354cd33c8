/*
 * Steps a label through the count, popping the object up from scale 0 each time, then hides it and
 * runs the stored callback.
 */
#include "services/Countdown_v2.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"

namespace cp {

void Countdown_v2::Awake() {
    if (!Instance) Instance = this;
    if (!cdText) cdText = GetComponent<Label>();
}

void Countdown_v2::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

const std::string& Countdown_v2::Text() const {
    static const std::string none;
    return cdText ? cdText->text : none;
}

std::function<void()> Countdown_v2::Owned(const Component& owner, std::function<void()> cb) {
    // The owner is checked when the call is made, not now, so it may go away during the count.
    return [owner = Handle<const Component>(&owner), cb = std::move(cb)] {
        if (owner && !owner->IsDestroyed() && cb) cb();
    };
}

void Countdown_v2::StartCountdown(const Component& owner, std::function<void()> cb) {
    callback = Owned(owner, std::move(cb));
    roundNumber = 0;
    StartRoutine(Sequence());
}

void Countdown_v2::StartCountdown(const Component& owner, std::function<void()> cb, int32_t round, int32_t lvl) {
    // Replaces the callback of a count already under way as well.
    callback = Owned(owner, std::move(cb));
    roundNumber = round;
    level = lvl;
}

Routine Countdown_v2::Sequence() {
    for (const char* step : {"3", "2", "1", "GO..."}) {
        if (Label* label = cdText.Get()) label->text = step;
        // Killed before the reset, or a tween still running could write its scale over the 0.
        scene().tweens().KillAll(&object());
        object().SetLocalScale(0);
        scene().tweens().Scale(&object(), 1.0f, 0.45f);
        // A step outlasts its tween by 0.05 seconds; four of them put the callback about 2 seconds
        // after the start.
        co_await WaitSeconds{0.5f};
    }
    scene().tweens().KillAll(&object());
    object().SetLocalScale(0);
    // The callback stored last runs, even when a second count started meanwhile.
    if (callback) callback();
}

}  // namespace cp
