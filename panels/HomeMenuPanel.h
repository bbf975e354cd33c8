#pragma once
#include <cstdint>
#include <vector>

#include "panels/WebLinks.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Label.h"
#include "platform/core/Component.h"
#include "platform/overlay/Image.h"
#include "platform/core/Object.h"
#include "platform/draw/Picture.h"
#include "panels/SlideShow.h"
#include "platform/tween/TweenHandle.h"
#include "services/DelayExecuter.h"

namespace cp {

// The first menu: how to play (a quick flash match or a tournament), the
// games in scenes of their own, settings and information, the maker's pages,
// a promotion of another game, and a hidden maintenance panel for support.
class HomeMenuPanel : public Component {
public:
    static constexpr const char* OPENNED_PROMOTION = "OPENNED_PROMOTION";
    static constexpr int kHiddenPresses = 6;
    static constexpr float kHiddenWindow = 5;

    Handle<Button> flashPlayButton, tournamentButton, singleGamesButton, settingButton, infomationButton;
    Handle<Button> videoChannelButton, socialPageButton;
    Handle<Object> promotePanelTrans;
    Handle<Image> gamePromoteImage;
    std::vector<Picture> gamePromoteSprites;
    Handle<Button> downloadNowButton, closePromoteButton;
    Handle<Button> hiddenButton;
    Handle<Object> secretSettingPanelTrans;
    Handle<Button> deleteAllSavedDataButton, closeSecretSettingPanelButton;
    // Under the delete button: what the next press does, or that it is done.
    Handle<Label> deleteNoteText;
    int32_t clickCountOnHideButton = 0;
    float timer = 0;
    WebLinks links;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void OnHiddenButtonPressed();
    // The promotion's own animations.
    void ShowPromotePanel();
    void HidePromotePanel();
    bool PromotionFollowed() const;

private:
    void Wire();
    void StartAttentionPulses();
    TweenHandle AttentionPulse(Object* target, float firstWait, float rest);
    void OpenUrl(const std::string& url);
    void AskForRatingWhenDue();
    // The first press asks, the second deletes and says so; closing forgets the question.
    void OnDeletePressed();
    void ShowSecretSetting(bool on);

    DelayExecuter delayExecuter{this};
    std::vector<TweenHandle> pulses_;
    SlideShow slides_;
    Vec2 promoteHome_;
    bool started_ = false;
    bool ratingAsked_ = false;
    bool deleteAsked_ = false;
};

}  // namespace cp
