#pragma once
#include <cstdint>
#include <vector>

#include "match/GameMaster.h"
#include "platform/overlay/Button.h"
#include "platform/core/Component.h"
#include "platform/overlay/Image.h"
#include "platform/overlay/Label.h"
#include "platform/core/Object.h"

namespace cp {

// How many bots fill the empty seats, and how well they play.
class AIConfigPanel : public Component {
public:
    using DIFFICULTY_LEVEL = GameMaster::DIFFICULTY_LEVEL;

    int32_t totalBOTs = 3;
    int32_t minTotalBOTs = 1;
    int32_t maxTotalBOTs = 3;
    Handle<Button> decreaseTotalBotsButton, increaseTotalBotsButton;
    Handle<Label> totalBotsText;
    Handle<Object> botsLevelTrans;
    Handle<Button> decreaseBotsLevelButton, increaseBotsLevelButton;
    Handle<Label> botsLevelText;
    Handle<Button> nextButton, backButton;
    // The four seats as this set-up fills them: a person, a bot, or nobody.
    std::vector<Handle<Image>> seatImages;
    std::vector<Handle<Label>> seatTexts;

    void Start() override;
    void OnEnable() override;

    void ChangeBots(int32_t step);
    void ChangeLevel(int32_t step);
    void Next();
    void RefreshTotalBots();
    void RefreshLevel();

    static std::string BotsText(int32_t bots);
    static Color LevelColor(DIFFICULTY_LEVEL level);

private:
    void SetBoundsFromMode();
    void RefreshSeats();
    void PulseFrame(const Handle<Label>& label);
};

}  // namespace cp
