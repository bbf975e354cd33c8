#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace cp {

// A round without a winner: two "tie" frames, one facing each long side of the
// table, slide in from the sides.
class DrawPanel : public Component {
public:
    Handle<Object> drawTextTrans1, drawTextTrans2;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RememberDesign();

    Vec2 design1_, design2_;
    bool remembered_ = false;
};

}  // namespace cp
