#pragma once
#include <vector>

#include "match/Player.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace cp {

// One banner per seat; the winners' banners show and pulse.
class WinnerPanel : public Component {
public:
    Handle<Object> blueWinPanel, redWinPanel, yellowWinPanel, greenWinPanel;

    void ShowEndMatchPanel(const std::vector<PLAYER>& winners);
    void HideEndMatchPanel();
    Object* BannerOf(PLAYER p) const;
};

}  // namespace cp
