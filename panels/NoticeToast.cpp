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
    CancelInvoke(hide_);
    Handle<Object> h(p);
    hide_ = Invoke(kSeconds, [this, h] {
        if (!h) return;
        scene().tweens().Scale(h.Get(), 0.0f, 0.2f).SetRealTime().OnComplete(*this, [h] {
            if (h) h->SetActive(false);
        });
    }, true);
}

}  // namespace cp
