#pragma once
#include <cstdint>
#include <string>

#include "platform/overlay/Button.h"
#include "platform/core/Component.h"
#include "platform/overlay/Label.h"

namespace cp {

// A level's button: its name, and a lock over it while the level is locked.
class CommonLevelButtonUI : public Component {
public:
    int32_t id = 1;
    Handle<Button> button;
    Handle<Label> nameLabel;

    void UpdateUI(const std::string& name, bool isUnlocked);
    Button* GetButton() const { return button.Get(); }
    int32_t GetId() const { return id; }
};

}  // namespace cp
