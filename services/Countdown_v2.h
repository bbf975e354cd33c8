#pragma once
#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/overlay/Label.h"

namespace cp {

// The big "3", "2", "1", "GO..." before a round; the game starts playing in the callback.
class Countdown_v2 : public Component {
public:
    static inline Countdown_v2* Instance = nullptr;

    Handle<Label> cdText;
    std::function<void()> callback;
    int32_t roundNumber = 0;
    int32_t level = 0;

    void Awake() override;
    void Start() override { object().SetLocalScale(0); }
    void OnDestroy() override;

    // The callback belongs to `owner`: it is dropped, never run, once the owner is gone.
    void StartCountdown(const Component& owner, std::function<void()> cb);
    // Kept for a round-and-level count; it only remembers the values.
    void StartCountdown(const Component& owner, std::function<void()> cb, int32_t round, int32_t lvl);

    // What the label shows now (also for tests).
    const std::string& Text() const;

private:
    static std::function<void()> Owned(const Component& owner, std::function<void()> cb);
    Routine Sequence();
};

}  // namespace cp
