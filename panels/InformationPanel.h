#pragma once
#include <string>

#include "platform/overlay/Button.h"
#include "platform/core/Component.h"

namespace cp {

// About the game, with a way to tell friends about it.
class InformationPanel : public Component {
public:
    static constexpr const char* kShareSubject = "I have a good news for you!";
    static constexpr const char* kShareText = "Hey, Try this game now: ";

    Handle<Button> shareButton, backButton, rateButton;
    std::string storePageUrl;

    void Start() override;
    void LateUpdate() override;
    void Share();

private:
    bool shareAtEndOfFrame_ = false;
};

}  // namespace cp
