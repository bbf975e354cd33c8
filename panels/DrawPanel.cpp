/*
 * Slides two frames to x 0 when the panel is switched on and returns them to their designed places
 * when it is switched off, so the next showing starts from the sides again.
 */
#include "panels/DrawPanel.h"

#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"

namespace cp {

void DrawPanel::Awake() { RememberDesign(); }

// Made while its frames may not be linked yet; then the first showing remembers them.
void DrawPanel::RememberDesign() {
    if (remembered_ || !drawTextTrans1 || !drawTextTrans2) return;
    design1_ = drawTextTrans1->LocalPosition();
    design2_ = drawTextTrans2->LocalPosition();
    remembered_ = true;
}

void DrawPanel::OnEnable() {
    // Comes before the tweens, since a position read after they have moved a frame would be kept
    // as its design.
    RememberDesign();
    for (Object* frame : {drawTextTrans1.Get(), drawTextTrans2.Get()}) {
        if (!frame) continue;
        scene().tweens().KillAll(frame);
        scene().tweens().MoveLocal(frame, {0, frame->LocalPosition().y}, 0.5f).SetEase(Ease::OUT_ELASTIC);
    }
}

void DrawPanel::OnDisable() {
    for (auto [frame, design] : {std::pair{drawTextTrans1.Get(), design1_}, std::pair{drawTextTrans2.Get(), design2_}}) {
        if (!frame) continue;
        scene().tweens().KillAll(frame);
        frame->SetLocalPosition(design);
    }
}

}  // namespace cp
