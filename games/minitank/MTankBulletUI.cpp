/*
 * Lights icons from index 0 up to the loaded count and hides the rest.
 */
#include "games/minitank/MTankBulletUI.h"

namespace cp {

void MTankBulletUI::UpdateBulletUI(int totalLoadedBullet) {
    for (size_t i = 0; i < bullets.size(); ++i)
        if (Object* icon = bullets[i].Get()) icon->SetActive(int(i) < totalLoadedBullet);
}

}  // namespace cp
