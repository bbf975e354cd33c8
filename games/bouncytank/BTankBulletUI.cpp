/*
 * Shows how far a bullet has loaded, held between empty and full.
 */
#include "games/bouncytank/BTankBulletUI.h"

#include <algorithm>

namespace cp {

void BTankBulletUI::UpdateBulletUI(float percentLoaded) {
    if (Image* bar = loadingIndicator.Get()) bar->fillAmount = std::clamp(percentLoaded, 0.0f, 1.0f);
}

}  // namespace cp
