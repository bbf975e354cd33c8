/*
 * Shows the first totalLoaded icons and hides the rest; zero hides them all.
 */
#include "games/fungun/BulletUI.h"

namespace cp {

void BulletUI::UpdateBulletUI(int totalLoaded) {
    for (size_t i = 0; i < bullets.size(); ++i)
        if (Object* icon = bullets[i].Get()) icon->SetActive(int(i) < totalLoaded);
}

}  // namespace cp
