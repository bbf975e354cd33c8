// What every registered party game owes the match around it, checked for each
// game in each match type and player mode through the program's own main scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "PauseButtonArea.h"
#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "games/common/PartyGameMaster.h"
#include "match/GameMaster.h"
#include "match/GameRegistry.h"
#include "panels/PauseControlPanel.h"
#include "panels/UIMaster.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/engine/StandardEngine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/device/RecordingDeviceServices.h"
#include "platform/draw/Camera.h"
#include "platform/overlay/RectTransform.h"
#include "platform/tween/TweenManager.h"

namespace {

using GM = cp::GameMaster;

struct Setup {
    GM::GAME_MODE mode;
    GM::PLAYER_MODE players;
    int bots;
};

struct Case {
    cp::GAME_NAME game;
    Setup setup;
    bool sound;
};

const Setup kSetups[] = {
    {GM::GAME_MODE::FLASH, GM::PLAYER_MODE::ONE_PLAYER, 1},  {GM::GAME_MODE::FLASH, GM::PLAYER_MODE::ONE_PLAYER, 3},
    {GM::GAME_MODE::FLASH, GM::PLAYER_MODE::TWO_PLAYER, 0},  {GM::GAME_MODE::FLASH, GM::PLAYER_MODE::THREE_PLAYER, 1},
    {GM::GAME_MODE::FLASH, GM::PLAYER_MODE::FOUR_PLAYER, 0}, {GM::GAME_MODE::FLASH, GM::PLAYER_MODE::TWO_VS_TWO, 0},
    {GM::GAME_MODE::TOURNAMENT, GM::PLAYER_MODE::ONE_PLAYER, 3},
    {GM::GAME_MODE::TOURNAMENT, GM::PLAYER_MODE::TWO_PLAYER, 2},
};

std::vector<Case> AllCases() {
    std::vector<Case> out;
    for (cp::GAME_NAME g : cp::GameRegistry::Games())
        for (size_t i = 0; i < std::size(kSetups); ++i) out.push_back({g, kSetups[i], i % 2 == 1});
    return out;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    static const char* modes[] = {"ONE", "TWO", "THREE", "FOUR", "TWO_VS_TWO"};
    const Case& c = info.param;
    return std::string(cp::GameNameText(c.game)) + "_" + (c.setup.mode == GM::GAME_MODE::FLASH ? "FLASH" : "CUP") + "_" +
           modes[int(c.setup.players)] + "_" + std::to_string(c.setup.bots) + (c.sound ? "_sound" : "_silent");
}

struct Counts {
    size_t objects, timers, routines, tweens;
};

class GameContractTest : public testing::TestWithParam<Case> {
protected:
    std::string dataDir;
    cp::Alive listener;  // owns the test's own handlers
    cp::StandardEngine engine;

    void SetUp() override {
        char tmpl[] = "/tmp/cp-contract-XXXXXX";
        dataDir = mkdtemp(tmpl);
        engine.OpenStorage(dataDir);
        cp::CommandLine options;
        cp::RegisterScenes(engine, options);
        engine.LoadScene("Game");
        Frames(3);
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(1.0f / 60.0f);
    }
    cp::Scene& scene() { return engine.scene(); }
    Counts Measure() {
        return {scene().ObjectCount(), scene().scheduler().TimerCount(), scene().scheduler().RoutineCount(),
                scene().tweens().Count()};
    }
    cp::RecordingAudioBackend& audio() { return static_cast<cp::RecordingAudioBackend&>(engine.audio()); }
    cp::RecordingDeviceServices& device() { return static_cast<cp::RecordingDeviceServices&>(engine.device()); }
    // The first shown piece of the game's overlay over the pause button (the right edge's middle,
    // 120 wide and high, 10 in), or "" when they are clear of it. Backdrops across the screen don't count.
    static std::string OverPauseButton(const cp::PartyGameMaster& round) {
        cp::Canvas* canvas = round.canvas.Get();
        if (!canvas) return "";
        for (cp::RectTransform* rt : canvas->object().GetComponentsInChildren<cp::RectTransform>()) {
            if (&rt->object() == &canvas->object()) continue;
            PauseButtonArea::Box box = PauseButtonArea::BoxOf(*rt);
            if (box.Size().x > 1500 || box.Size().y > 900) continue;
            if (PauseButtonArea::Covers(box)) return rt->object().name;
        }
        return "";
    }
    static bool PauseAtRight() {
        auto* pause = cp::ComponentOf<cp::PauseControlPanel>(cp::UIMaster::Instance->pauseControlPanelTrans);
        return pause && pause->position == cp::PauseControlPanel::POSITION::RIGHT &&
               cp::UIMaster::Instance->pauseControlPanelTrans->ActiveSelf();
    }
};

TEST_P(GameContractTest, ReportsOnceWithEverySeatWithinItsBoundAndLeavesNothingBehind) {
    const Case& c = GetParam();
    const cp::GameInfo* info = cp::GameRegistry::Info(c.game);
    ASSERT_NE(info, nullptr);
    GM* gm = GM::Instance;
    ASSERT_NE(gm, nullptr);
    gm->gameMode = c.setup.mode;
    gm->playerMode = c.setup.players;
    gm->totalBOTs = c.setup.bots;
    gm->difficultyLevel = GM::DIFFICULTY_LEVEL::MEDIUM;
    gm->demoMode = true;  // nobody at the table: bots play the people's seats too
    gm->SetEnableSound(c.sound);
    gm->SetEnableMusic(c.sound);
    Counts before = Measure();
    const cp::Camera* view = scene().MainCamera();
    ASSERT_NE(view, nullptr);
    const cp::Vec2 viewAt = view->object().Position();
    audio().played.clear();
    device().vibrations.clear();

    std::vector<cp::PlayerScoreList> reports;
    gm->onRoundReported.Add(listener, [&](const cp::PlayerScoreList& scores, const GM::ReportingGame&) { reports.push_back(scores); });
    gm->SetGameListToPlay({c.game});

    // Until the game exists: the driver sets the clock up for it.
    int frame = 0;
    for (; frame < 600 && !gm->activeGameTrans; ++frame) Frames(1);
    ASSERT_TRUE(gm->activeGameTrans) << "the game was created";
    EXPECT_EQ(scene().clock().timeScale, 1);
    EXPECT_FLOAT_EQ(scene().clock().fixedDeltaTime, 0.02f);
    double createdAt = scene().clock().time;

    bool pauseSeen = false;
    // The standing layout, a second into play (passing banners may cross the screen later).
    std::string overPause;
    int playingFrames = 0;
    // The bound is game time: a slow motion stretches it over more frames.
    int limit = int((info->RoundBound() + 1) * 60) * 20;
    for (frame = 0; frame < limit && reports.empty() && scene().clock().time - createdAt <= info->RoundBound(); ++frame) {
        Frames(1);
        pauseSeen = pauseSeen || PauseAtRight();
        auto* playing = gm->activeGameTrans ? gm->activeGameTrans->GetComponent<cp::PartyGameMaster>() : nullptr;
        if (playing && playing->IsPlaying() && ++playingFrames == 60) overPause = OverPauseButton(*playing);
    }
    ASSERT_NE(gm->activeGameTrans->GetComponent<cp::PartyGameMaster>(), nullptr) << "a party game on the round base";
    ASSERT_EQ(reports.size(), 1u) << "a report within " << info->RoundBound() << " s of game time";
    auto* round = gm->activeGameTrans->GetComponent<cp::PartyGameMaster>();
    for (cp::Label* clock : {round->topTimerText.Get(), round->bottomTimerText.Get()}) {
        if (clock && round->hasClock) {
            EXPECT_EQ(clock->text, "0") << "every clock reads 0 at the end";
        }
    }
    EXPECT_LE(scene().clock().time - createdAt, info->RoundBound());
    EXPECT_TRUE(pauseSeen) << "the pause control at the right edge while playing";
    EXPECT_EQ(overPause, "") << "the game's overlay keeps clear of the pause button";
    EXPECT_EQ(reports[0].size(), 4u);
    for (cp::PLAYER p : cp::kAllPlayers) EXPECT_TRUE(reports[0].Contains(p)) << cp::PlayerName(p);

    // The result sequence runs its course; the game must not report again meanwhile.
    for (int i = 0; i < 60 * 12; ++i) Frames(1);
    EXPECT_EQ(reports.size(), 1u);
    // Games may buzz a seat's own pad on the way (a fighter's fall); the whole device buzzes once.
    EXPECT_EQ(std::count(device().vibrations.begin(), device().vibrations.end(), -1), 1)
        << "one buzz at the end of the round";
    if (!c.sound) {
        EXPECT_TRUE(audio().played.empty()) << "no sound with sound off: " << audio().played[0].name;
    }

    // Home again: the game is gone and took everything it started with it.
    gm->EndGames();
    cp::UIMaster::Instance->ShowPanel(cp::UIMaster::PANEL::HOME_MENU);
    Frames(120);
    Counts after = Measure();
    EXPECT_EQ(after.objects, before.objects);
    EXPECT_EQ(view->object().Position(), viewAt) << "no later game inherits a moved view";
    EXPECT_LE(after.timers, before.timers);
    EXPECT_LE(after.routines, before.routines);
    // A cup's end leaves the champion's cup breathing on its panel; that is not the game's.
    if (c.setup.mode == GM::GAME_MODE::FLASH) {
        EXPECT_LE(after.tweens, before.tweens);
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, GameContractTest, testing::ValuesIn(AllCases()), CaseName);

}  // namespace
