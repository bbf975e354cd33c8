#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace cp {

// One side of the pong table: open (a goal line balls cross) or closed (a wall they bounce off).
class PongBorder : public Component {
public:
    Handle<Object> crossBorderTrans;
    Handle<Object> fixedBorderTrans;

    void ShowFixedBorder() { Show(true); }
    void HideFixedBorder() { Show(false); }

private:
    void Show(bool wall);
};

}  // namespace cp
