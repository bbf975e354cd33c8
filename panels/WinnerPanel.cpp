/*
 * Shows the winning seats' banners. ShowEndMatchPanel hides all of them first, so banners from an
 * earlier round do not linger, and an empty list leaves none on.
 */
#include "panels/WinnerPanel.h"

#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace cp {

Object* WinnerPanel::BannerOf(PLAYER p) const {
    switch (p) {
        case PLAYER::BLUE: return blueWinPanel.Get();
        case PLAYER::RED: return redWinPanel.Get();
        case PLAYER::YELLOW: return yellowWinPanel.Get();
        case PLAYER::GREEN: return greenWinPanel.Get();
    }
    return nullptr;
}

void WinnerPanel::HideEndMatchPanel() {
    for (PLAYER p : kAllPlayers)
        if (Object* b = BannerOf(p)) b->SetActive(false);
}

void WinnerPanel::ShowEndMatchPanel(const std::vector<PLAYER>& winners) {
    HideEndMatchPanel();
    for (PLAYER p : winners) {
        Object* b = BannerOf(p);
        if (!b) continue;
        b->SetActive(true);
        // A pulse left from an earlier win is stopped and the scale reset, so the new one starts
        // from normal size.
        scene().tweens().KillAll(b);
        b->SetLocalScale(1);
        Tweens::Pulse(b, 2.0f, 0.3f, 10);
    }
}

}  // namespace cp
