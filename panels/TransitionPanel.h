#pragma once
#include <functional>

#include "platform/base/OwnedCall.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace cp {

// The full-screen curtain that covers the screen while one game replaces another.
// Each scene starts with it closed; whoever owns the scene's start opens it.
class TransitionPanel : public Component {
public:
    static inline TransitionPanel* Instance = nullptr;
    static constexpr float defaultFadeTime = 0.2f;
    static constexpr float kOpenOffset = 3000;  // overlay units each half slides out

    Handle<Object> leftImage, rightImage, shield;
    OwnedCall<> callback;
    float timer = 0;
    bool enable = false;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Closes, then calls back once it has been shut `time` seconds, unless `owner` is gone by then.
    void FadeIn(const Alive& owner, std::function<void()> cb, float time);
    void FadeIn(const Alive& owner, std::function<void()> cb) { FadeIn(owner, std::move(cb), defaultFadeTime); }
    void FadeIn(float time);
    void FadeIn() { FadeIn(defaultFadeTime); }
    void Block();
    void FadeOut(float time);
    void FadeOut();

    bool IsBlocking() const { return blocking_; }
    // 0 closed .. 1 open, read off the right half.
    float Openness() const;

private:
    void Slide(float targetOpenness, float seconds);
    void SetBlocking(bool on);

    bool blocking_ = false;
};

}  // namespace cp
