#include "panels/GameSelectButton.h"

#include <string>

#include "platform/core/Object.h"

namespace cp {

void GameSelectButton::Start() {
    if (Button* b = button.Get()) b->onClick.Add(*this, [this] { onGameSelectButtonClick(this); });
    SetCountingText(0);
}

void GameSelectButton::SetCountingText(int32_t number) {
    if (Label* l = countingText.Get()) l->text = number == 0 ? "" : std::to_string(number);
    if (Object* badge = countingBadge.Get()) badge->SetActive(number != 0);
}

}  // namespace cp
