/*
 * Turns a drag into a fraction of the track, then into a value that is constrained before it is
 * stored.
 */
#include "platform/overlay/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/overlay/WidgetPaint.h"

namespace cp {

float Slider::Constrain(float v) const {
    // Sorted because std::clamp needs lo <= hi, and minValue may be the larger.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    float next = Constrain(v);
    // Compared after constraining: with wholeNumbers, a drag from 2.1 to 2.4 stays 2 and raises no
    // event.
    if (next == value_) return;
    value_ = next;
    onValueChanged(value_);
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    // Holds for reversed bounds too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::OnHoldMove(Vec2 overlay) {
    OverlayFrame f = Frame();
    float margin = WidgetPaint::SliderMargin(f.size);
    float track = f.size.x - 2 * margin;
    if (track <= 0) return;
    SetNormalizedValue(std::clamp((f.ToLocal(overlay).x - f.Min().x - margin) / track, 0.0f, 1.0f));
}

void Slider::Draw(DrawList& list, const OverlayFrame& frame) const {
    WidgetPaint::Slider(list, frame, NormalizedValue(), fillColor, interactable);
}

}  // namespace cp
