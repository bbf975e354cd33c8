#include "panels/WinnerPanel.h"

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
    for (PLAYER p : winners)
        if (Object* b = BannerOf(p)) b->SetActive(true);
}

}  // namespace cp
