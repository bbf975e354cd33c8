/*
 * Passes a click on as an event carrying this button, and shows pick numbers in a badge sized to
 * their text. SetCountingText is a short form of ShowPicks in which 0 clears the badge.
 */
#include "panels/GameSelectButton.h"

#include <algorithm>
#include <string>

#include "platform/core/Object.h"
#include "platform/overlay/RectTransform.h"

namespace cp {

void GameSelectButton::Start() {
    if (Button* b = button.Get()) b->onClick.Add(*this, [this] { onGameSelectButtonClick(this); });
    SetCountingText(0);
}

void GameSelectButton::SetCountingText(int32_t number) {
    ShowPicks(number == 0 ? std::vector<int32_t>{} : std::vector<int32_t>{number});
}

void GameSelectButton::ShowPicks(const std::vector<int32_t>& picks) {
    std::string text;
    for (int32_t n : picks) {
        if (!text.empty()) text += ',';
        text += std::to_string(n);
    }
    if (Label* l = countingText.Get()) {
        l->text = text;
        // The round badge grows to the left, its right edge kept, as numbers are added.
        float width = std::max(kBadgeSide, 44 + 22 * float(text.size()));
        if (auto* rt = l->object().GetComponent<RectTransform>()) rt->sizeDelta.x = width;
        if (Object* badge = countingBadge.Get()) {
            // Stored once, before the first shift; reading it again later would add one shift to
            // another.
            if (!badgeHome_) badgeHome_ = badge->LocalPosition();
            if (auto* rt = badge->GetComponent<RectTransform>()) rt->sizeDelta.x = width;
            // Half the extra width goes left: "1,3" gives 44 + 22 * 3 = 110, a shift of 17.
            badge->SetLocalPosition(*badgeHome_ - Vec2{(width - kBadgeSide) / 2, 0});
        }
    }
    if (Object* badge = countingBadge.Get()) badge->SetActive(!picks.empty());
}

}  // namespace cp
