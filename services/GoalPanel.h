#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/overlay/Image.h"
#include "platform/overlay/Label.h"
#include "platform/tween/TweenHandle.h"

namespace cp {

// The "GOAL!" banner of the ball games, on its own overlay rectangle: it pops
// up facing the side that scored (or in the middle), then goes away by itself.
// It brings a plain look (a card and a label) that a game may restyle.
class GoalPanel : public Component {
public:
    enum class Position : int32_t { LEFT = 0, RIGHT = 1 };

    Handle<Image> card;
    Handle<Label> label;
    // How far from the middle a banner shown at a side stands (overlay units).
    float sideX = 400;

    void Awake() override;

    void Show(Position pos);
    void Show() { Play({0, 0}, 0); }
    void Hide();

private:
    void BuildLook();
    void Play(Vec2 at, float degrees);

    TweenHandle showing_;
};

}  // namespace cp
