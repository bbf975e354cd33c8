#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace cp {

// The in-game pause button, placed at the top or right edge.
class PauseControlPanel : public Component {
public:
    enum class POSITION : int32_t { TOP = 0, RIGHT = 1 };
    // The button's size and how far in from its edge it stands (overlay units).
    static constexpr float kButtonSize = 120;
    static constexpr float kEdgeGap = 10;

    Handle<Object> pauseButton;
    POSITION position = POSITION::RIGHT;

    void Start() override;
    void OnEnable() override { ApplyPosition(); }
    // Any value but TOP and RIGHT is ignored.
    void SetPauseControlButtonPosition(int32_t pos);
    void ApplyPosition();
    // Called by the pause button.
    void OnPausePressed();

private:
    bool placed_ = false;  // until a position is chosen the design-time place stays
};

}  // namespace cp
