#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/draw/TextRenderer.h"

namespace cp {

// Floating text over a hit ("-12"): it pops out to a nearby point, swells and vanishes.
class PopupDamage : public Component {
public:
    Handle<TextRenderer> text;
    float maxScaleUp = 1.5f;

    void Awake() override;
    void Start() override;

    void Setup(int damageAmount) { Setup(DamageText(damageAmount)); }
    // "-12" for a blow of 12.
    static std::string DamageText(int damageAmount);
    void Setup(const std::string& message);
};

}  // namespace cp
