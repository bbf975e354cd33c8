#pragma once
#include "platform/base/Color.h"
#include "platform/overlay/Control.h"
#include "platform/base/Event.h"

namespace cp {

// A value between minValue and maxValue, dragged along the element's local
// x axis (left is the minimum, as the slider's own reader sees it).
class Slider : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Color fillColor = Color::Hex(0x2F80ED);
    Event<float> onValueChanged;

    float Value() const { return value_; }
    // Clamped (and rounded with wholeNumbers); onValueChanged when it changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v) { value_ = Constrain(v); }
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

    void Draw(DrawList& list, const OverlayFrame& frame) const override;

protected:
    void OnHoldMove(Vec2 overlay) override;

private:
    float Constrain(float v) const;
    float value_ = 0;
};

}  // namespace cp
