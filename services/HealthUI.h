#pragma once
#include "platform/core/Component.h"
#include "platform/overlay/Image.h"

namespace cp {

// A health bar: an overlay image whose fill shows the share of health left.
class HealthUI : public Component {
public:
    Handle<Image> healthBar;

    void UpdateHealthBar(int currentHealth, int maxHealth) { UpdateHealthBar(float(currentHealth), float(maxHealth)); }
    void UpdateHealthBar(float currentHealth, float maxHealth);
};

}  // namespace cp
