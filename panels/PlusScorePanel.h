#pragma once
#include <cstdint>

#include "match/Player.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "services/DelayExecuter.h"

namespace cp {

// Shows each seat's tournament points and the plus-points of the round, one seat at a time.
class PlusScorePanel : public Component {
public:
    Handle<Object> blueButtonTrans, redButtonTrans, yellowButtonTrans, greenButtonTrans;
    Handle<Object> blueScoreText, redScoreText, yellowScoreText, greenScoreText;
    Handle<Object> plusScoreText;

    void OnEnable() override { HideAll(); }
    void HideAll();
    void ShowScore(PLAYER player, int32_t plusScore);

    // What a seat's label shows, for the panel's looks and for tests.
    int32_t shownScore[4] = {0, 0, 0, 0};
    std::string plusText;

private:
    void FlyPlus(Object* plus, Object* badge, PLAYER player);
    // Writes into the label inside a part, when it has one.
    static void Write(Object* part, const std::string& text);
    DelayExecuter delayExecuter{this};
};

}  // namespace cp
