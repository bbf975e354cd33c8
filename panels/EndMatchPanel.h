#pragma once
#include <string>
#include <vector>

#include "platform/overlay/Button.h"
#include "platform/core/Component.h"
#include "platform/overlay/Image.h"
#include "platform/overlay/Label.h"
#include "platform/draw/Picture.h"
#include "panels/SlideShow.h"

namespace cp {

// After a flash match: play the same games again or go home, with a look at
// another of the maker's games.
class EndMatchPanel : public Component {
public:
    Handle<Button> replayButton, homeButton, downloadNowButton;
    Handle<Image> gamePromoteImage;
    Handle<Label> resultText;  // who won, or a tie
    std::vector<Picture> gamePromoteSprites;
    std::string promotedGameUrl;

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    SlideShow slides_;
};

}  // namespace cp
