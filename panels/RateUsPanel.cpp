/*
 * Lets the player pick one to five stars and then either rate or put it off. Start wires the
 * buttons and hides the rate button, ChooseStars records the score and reveals that button, and
 * Rate saves the rated flag, closes the panel and may open the store page.
 */
#include "panels/RateUsPanel.h"

#include "match/GameData.h"
#include "panels/PanelKit.h"
#include "panels/UIMaster.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceServices.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace cp {

std::array<Handle<Button>*, RateUsPanel::kStars> RateUsPanel::Stars() { return {&star1, &star2, &star3, &star4, &star5}; }

std::array<Handle<Object>*, RateUsPanel::kStars> RateUsPanel::ColorStars() {
    return {&colorStar1, &colorStar2, &colorStar3, &colorStar4, &colorStar5};
}

void RateUsPanel::Start() {
    auto stars = Stars();
    for (int i = 0; i < kStars; ++i)
        PanelKit::OnClick(*this, *stars[i], [this, i] {
            PanelKit::Sound("click");
            ChooseStars(i + 1);
        });
    PanelKit::OnClick(*this, rateButton, [this] {
        PanelKit::Sound("click");
        Rate();
    });
    PanelKit::OnClick(*this, laterButton, [] {
        PanelKit::Sound("back");
        if (UIMaster::Instance) UIMaster::Instance->HideRateUsPanel();
    });
    if (rateButton) rateButton->object().SetActive(false);
    HintWithHand();
}

void RateUsPanel::HintWithHand() {
    Object* h = hand.Get();
    if (!h) return;
    TweenManager& tweens = scene().tweens();
    tweens.NewSequence(h)
        .Append(tweens.MoveLocal(h, {-115, -40}, 0.5f))
        .Append(tweens.MoveLocal(h, {120, -40}, 0.5f))
        .SetLoops(2);
    Handle<Object> hh(h);
    // One pass is 0.5 + 0.5 = 1, so a delay of 2 leaves room for two passes; change these times
    // together.
    delayExecuter.Execute(2, [hh](const DelayExecuter::Parameters&) {
        if (hh) hh->SetActive(false);
    });
}

void RateUsPanel::ChooseStars(int32_t n) {
    score = n;
    // The button grows in on the first pick; later picks find it active and just repaint the
    // stars.
    if (Button* rate = rateButton.Get(); rate && !rate->object().ActiveSelf()) {
        rate->object().SetActive(true);
        Tweens::GrowIn(&rate->object(), 0.3f);
    }
    auto filled = ColorStars();
    for (int i = 0; i < kStars; ++i) PanelKit::Show(*filled[i], i < n);
}

void RateUsPanel::Rate() {
    GameData::isPlayerRatedGame = 1;
    GameData::Save(engine().settings());
    if (UIMaster::Instance) UIMaster::Instance->HideRateUsPanel();
    // Scores of 1 to 3 count as rated too but open no page, and neither does an empty address.
    if (score > 3 && !storePageUrl.empty()) engine().device().OpenUrl(storePageUrl);
}

}  // namespace cp
