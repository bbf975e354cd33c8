/*
 * Declares the star rating panel, whose private helpers gather the numbered star fields into
 * arrays so that loops can treat star i + 1 as index i.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/overlay/Button.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "services/DelayExecuter.h"

namespace cp {

// Five stars to rate the game; a good rating goes on to the store page.
class RateUsPanel : public Component {
public:
    static constexpr int kStars = 5;

    Handle<Button> star1, star2, star3, star4, star5;
    Handle<Button> rateButton, laterButton;
    Handle<Object> outlineStar1, outlineStar2, outlineStar3, outlineStar4, outlineStar5;
    Handle<Object> colorStar1, colorStar2, colorStar3, colorStar4, colorStar5;
    Handle<Object> hand;
    // 0 until a star is picked, then the 1 to 5 passed by the star buttons; Rate opens the store
    // page above 3.
    int32_t score = 0;
    std::string storePageUrl;

    void Start() override;
    void ChooseStars(int32_t n);
    void Rate();

private:
    std::array<Handle<Button>*, kStars> Stars();
    std::array<Handle<Object>*, kStars> ColorStars();
    void HintWithHand();
    DelayExecuter delayExecuter{this};
};

}  // namespace cp
