#pragma once
#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/base/Handle.h"

namespace cp {

class ShapeRenderer;

// A piece of the hockey table's rim that flashes when the puck strikes it.
class Hockey4_PitchBorder : public Component {
public:
    static constexpr float kLitTime = 0.1f;

    Color originalColor;
    Color brightColor = Color::White();
    bool isLightingUp = false;
    float timer = 0;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const Contact& contact) override;

    void LightUp();

private:
    Handle<ShapeRenderer> sprite_;
};

}  // namespace cp
