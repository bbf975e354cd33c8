/*
 * Puts a level's name in its label and shows the child named "Locked" while the level is locked;
 * if either part is absent, it logs an error and changes nothing.
 */
#include "panels/CommonLevelButtonUI.h"

#include "platform/base/Log.h"
#include "platform/core/Object.h"

namespace cp {

void CommonLevelButtonUI::UpdateUI(const std::string& name, bool isUnlocked) {
    Object* locked = object().FindChild("Locked");
    Label* label = nameLabel.Get();
    if (!locked || !label) {
        Log::Error("CommonLevelButtonUI => UpdateUI: the level button has no \"Locked\" image or name label");
        return;
    }
    label->text = name;
    locked->SetActive(!isUnlocked);
}

}  // namespace cp
