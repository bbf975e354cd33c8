/*
 * Listens for the device's notices and shows each in a pill that grows in, waits and shrinks away.
 * Start subscribes and remembers the device, OnDestroy unsubscribes, and Show can also be called
 * directly.
 */
#include "panels/NoticeToast.h"

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace cp {

void NoticeToast::Start() {
    if (Object* p = pill.Get()) p->SetActive(false);
    device_ = &engine().device();
    token_ = device_->onNotice.Add(*this, [this](const std::string& m) { Show(m); });
}

void NoticeToast::OnDestroy() {
    // The device may have been replaced since; only ours is let go of.
    if (device_ && device_ == &engine().device()) device_->onNotice.Remove(token_);
}

void NoticeToast::Show(const std::string& message) {
    Object* p = pill.Get();
    if (!p) return;
    if (Label* l = text.Get()) l->text = message;
    p->SetActive(true);
    Tweens::GrowIn(p, 0.25f).SetRealTime();
    // The previous wait must go first: with a second notice 2 s after the first, it would hide the
    // new text after half a second.
    StopRoutine(hide_);
    hide_ = StartRoutine(HideLater(p));
}

Routine NoticeToast::HideLater(Handle<Object> shown) {
    co_await WaitSecondsRealtime(kSeconds);
    // The pill may be destroyed during the wait, hence the handle; the callback checks it again
    // after the shrink.
    if (!shown) co_return;
    scene().tweens().Scale(shown.Get(), 0.0f, 0.2f).SetRealTime().OnComplete(*this, [shown] {
        if (shown) shown->SetActive(false);
    });
}

}  // namespace cp
