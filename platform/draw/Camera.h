#pragma once
#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/base/Vec2.h"

namespace cp {

// Orthographic camera; the object's pose is the view centre. Marked main, it is
// the one the scene draws the world with.
class Camera : public Component {
public:
    float orthographicSize = 5;  // half the visible height in world units
    Color background = Color::Hex(0x1E2240);
    bool isMain = true;
    Vec2 shakeOffset;  // added to the view centre by camera shake

    void Awake() override;
    void OnDestroy() override;

    // The game keeps this picture shape at every window size (letterboxed).
    static constexpr float kAspect = 16.0f / 9.0f;
    float HalfWidth() const { return orthographicSize * kAspect; }
    float HalfWidth(float aspect) const { return orthographicSize * aspect; }
    Vec2 ViewCentre() const;
};

}  // namespace cp
