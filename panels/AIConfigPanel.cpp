/*
 * Lets the player choose the number of bots and their level before a match. Enabling the panel
 * takes the allowed bot range from the player mode and redraws; a press on plus or minus then
 * changes a value and refreshes what depends on it. The count stays in the panel until Next hands
 * it to GameMaster, while a level change is written there at once. The player mode must therefore
 * be set before the panel is enabled.
 */
#include "panels/AIConfigPanel.h"

#include <algorithm>

#include "panels/Icons.h"
#include "panels/PanelKit.h"
#include "panels/UIMaster.h"
#include "platform/draw/Shape.h"

namespace cp {

namespace {

Object* ObjectOf(const Handle<Button>& b) { return b ? &b->object() : nullptr; }

}  // namespace

std::string AIConfigPanel::BotsText(int32_t bots) { return std::to_string(bots) + (bots == 1 ? " Bot" : " Bots"); }

Color AIConfigPanel::LevelColor(DIFFICULTY_LEVEL level) {
    switch (level) {
        case DIFFICULTY_LEVEL::EASY: return Color(0 / 255.0f, 188 / 255.0f, 16 / 255.0f);
        case DIFFICULTY_LEVEL::MEDIUM: return Color(188 / 255.0f, 105 / 255.0f, 0 / 255.0f);
        case DIFFICULTY_LEVEL::HARD: return Color(188 / 255.0f, 0 / 255.0f, 188 / 255.0f);
    }
    return Color::White();
}

void AIConfigPanel::Start() {
    auto press = [this](const Handle<Button>& b, auto fn) {
        PanelKit::OnClick(*this, b, [this, b, fn] {
            PanelKit::Sound("click");
            fn();
            if (UIMaster::Instance) UIMaster::Instance->ShowClickEffect(ObjectOf(b));
        });
    };
    press(decreaseTotalBotsButton, [this] { ChangeBots(-1); });
    press(increaseTotalBotsButton, [this] { ChangeBots(+1); });
    press(decreaseBotsLevelButton, [this] { ChangeLevel(-1); });
    press(increaseBotsLevelButton, [this] { ChangeLevel(+1); });
    PanelKit::OnClick(*this, nextButton, [this] {
        PanelKit::Sound("click");
        Next();
    });
    PanelKit::OnClick(*this, backButton, [] {
        if (UIMaster::Instance) UIMaster::Instance->ShowPanel(UIMaster::PANEL::PLAYER_MODE);
    });
}

void AIConfigPanel::OnEnable() {
    // SetBoundsFromMode reads the instance unchecked, so this guard must stay ahead of it.
    if (!GameMaster::Instance) return;
    SetBoundsFromMode();
    RefreshTotalBots();
    RefreshLevel();
}

void AIConfigPanel::SetBoundsFromMode() {
    using M = GameMaster::PLAYER_MODE;
    switch (GameMaster::Instance->playerMode) {
        case M::ONE_PLAYER: minTotalBOTs = 1, maxTotalBOTs = 3; break;
        case M::TWO_PLAYER: minTotalBOTs = 0, maxTotalBOTs = 2; break;
        case M::THREE_PLAYER: minTotalBOTs = 0, maxTotalBOTs = 1; break;
        case M::FOUR_PLAYER: minTotalBOTs = 0, maxTotalBOTs = 0; break;
        default: break;  // the last bounds stay
    }
    // Each enable starts from the most bots allowed: TWO_PLAYER permits 0 to 2 and begins at 2,
    // dropping a count picked earlier.
    totalBOTs = maxTotalBOTs;
}

void AIConfigPanel::ChangeBots(int32_t step) {
    // At a bound the step has no effect: with a maximum of 2, pressing plus at 2 leaves 2.
    totalBOTs = std::clamp(totalBOTs + step, minTotalBOTs, maxTotalBOTs);
    RefreshTotalBots();
}

void AIConfigPanel::ChangeLevel(int32_t step) {
    GameMaster* gm = GameMaster::Instance;
    if (!gm) return;
    // The clamp keeps the cast inside the enum, EASY at 0 to HARD at 2, so HARD plus one stays
    // HARD.
    gm->difficultyLevel = DIFFICULTY_LEVEL(std::clamp(int32_t(gm->difficultyLevel) + step, 0, 2));
    RefreshLevel();
}

void AIConfigPanel::Next() {
    GameMaster* gm = GameMaster::Instance;
    UIMaster* ui = UIMaster::Instance;
    // With either one missing, the count is not handed over and the panel stays.
    if (!gm || !ui) return;
    gm->totalBOTs = totalBOTs;
    using M = GameMaster::PLAYER_MODE;
    M mode = gm->playerMode;
    if (gm->gameMode == GameMaster::GAME_MODE::TOURNAMENT) {
        if (mode == M::TWO_PLAYER || mode == M::THREE_PLAYER) ui->ShowPanel(UIMaster::PANEL::TOTAL_GAME_TOURNAMENT);
    } else if (int32_t(mode) <= int32_t(M::THREE_PLAYER)) {
        ui->totalGameWillPlay = 1;
        ui->ShowPanel(UIMaster::PANEL::GAME_SELECTION);
    }
}

void AIConfigPanel::RefreshTotalBots() {
    if (Label* l = totalBotsText.Get()) l->text = BotsText(totalBOTs);
    PulseFrame(totalBotsText);
    // With no bots there is no level to choose, so its controls are hidden.
    PanelKit::Show(botsLevelTrans, totalBOTs != 0);
    RefreshSeats();
}

void AIConfigPanel::RefreshLevel() {
    if (!GameMaster::Instance) return;
    DIFFICULTY_LEVEL level = GameMaster::Instance->difficultyLevel;
    if (Label* l = botsLevelText.Get()) {
        l->text = DifficultyText(level);
        l->style.color = LevelColor(level);
    }
    PulseFrame(botsLevelText);
}

// Which seats people take and which the bots fill, as the driver will seat them.
void AIConfigPanel::RefreshSeats() {
    GameMaster* gm = GameMaster::Instance;
    if (!gm) return;
    // Modes count from 0, so TWO_PLAYER (1) gives 2 people; the min holds TWO_VS_TWO (4) at 4.
    // With TWO_PLAYER and one bot, seats 0 and 1 are people, seat 2 is a bot and seat 3 is empty.
    int32_t people = std::min(int32_t(gm->playerMode), 3) + 1;
    for (size_t i = 0; i < seatImages.size() && i < seatTexts.size(); ++i) {
        int seat = int(i);
        bool person = seat < people, bot = !person && seat < people + totalBOTs;
        if (Image* img = seatImages[i].Get())
            img->picture = person ? Icons::SeatChip(seat)
                           : bot  ? Icons::Robot(seat)
                                  : Picture{Shape::Ring(0.46f, 0.41f, PanelKit::kMist.WithAlpha(0.35f))};
        if (Label* l = seatTexts[i].Get()) l->text = person ? "Player" : bot ? "Bot" : "Empty";
    }
}

void AIConfigPanel::PulseFrame(const Handle<Label>& label) {
    // The effect goes on the label's parent, so a label without one is skipped.
    Object* frame = label ? label->object().Parent() : nullptr;
    if (frame && UIMaster::Instance) UIMaster::Instance->ShowClickEffect(frame);
}

}  // namespace cp
