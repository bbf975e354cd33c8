#include "services/HealthUI.h"

#include <algorithm>

namespace cp {

void HealthUI::UpdateHealthBar(float currentHealth, float maxHealth) {
    Image* bar = healthBar.Get();
    if (!bar) return;
    float share = currentHealth / maxHealth;
    // Written so that 0 / 0 empties the bar too.
    bar->fillAmount = share > 0 ? std::min(share, 1.0f) : 0;
}

}  // namespace cp
