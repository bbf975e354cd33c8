/*
 * Drives the scenes on a StandardEngine by calling Tick by hand, so time passes in steps of 1/60
 * s. SetUp opens storage in a fresh temporary directory before it registers and loads scenes, and
 * TearDown deletes that directory. The test presses buttons through their onClick handlers, ticks
 * until the expected scene name appears, then reads the switches, icons and recorded audio. Scenes
 * and panels are replaced on each trip, so pointers into them have to be fetched again after a
 * load.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "games/scenekit/OwnSceneMaster.h"
#include "match/GameMaster.h"
#include "panels/SettingPanel.h"
#include "panels/SingleGamesPanel.h"
#include "panels/UIMaster.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/engine/StandardEngine.h"

// The program's scenes as a player travels between them: from the main menu
// into a game with a scene of its own and back, through the real loader.
class SceneTripTest : public ::testing::Test {
protected:
    cp::StandardEngine engine;
    std::string dataDir;

    void SetUp() override {
        char tmpl[] = "/tmp/cp-trip-XXXXXX";
        dataDir = mkdtemp(tmpl);
        engine.OpenStorage(dataDir);
        cp::RegisterScenes(engine, cp::CommandLine{});
        engine.LoadScene("Game");
        Seconds(1);
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }

    // Turns seconds into whole ticks, dropping any fraction: 0.5 gives 30 ticks and 1 gives 60.
    void Seconds(float s) {
        for (int i = 0; i < int(s * 60); ++i) engine.Tick(1.0f / 60.0f);
    }
    // The condition is tested before each tick and once more after the last, so one met by the
    // final tick still counts. A limit of 10 allows 600 ticks.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
        for (int i = 0; i < int(maxSeconds * 60); ++i) {
            if (done()) return true;
            engine.Tick(1.0f / 60.0f);
        }
        return done();
    }
    // The cast is unchecked, so it relies on the engine's audio backend being a
    // RecordingAudioBackend.
    cp::RecordingAudioBackend& audio() { return static_cast<cp::RecordingAudioBackend&>(engine.audio()); }
    template <class T>
    static T* Panel(cp::UIMaster::PANEL p) {
        cp::Object* o = cp::UIMaster::Instance->PanelOf(p);
        return o ? o->GetComponent<T>() : nullptr;
    }
    static void Press(const cp::Handle<cp::Button>& button) {
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(button);
        button->onClick();
    }
};

// The main scene is built anew on every return; the switches are the
// player's for the whole run, while the own scenes play their sounds anyway.
TEST_F(SceneTripTest, SwitchesTurnedOffStayOffAfterEveryOwnScene) {
    using PANEL = cp::UIMaster::PANEL;
    ASSERT_NE(cp::UIMaster::Instance, nullptr);
    cp::UIMaster::Instance->ShowPanel(PANEL::SETTING);
    Seconds(0.5f);
    auto* setting = Panel<cp::SettingPanel>(PANEL::SETTING);
    ASSERT_NE(setting, nullptr);
    Press(setting->musicControlButton);
    Press(setting->soundControlButton);
    ASSERT_FALSE(cp::GameMaster::Instance->enableMusic);
    ASSERT_FALSE(cp::GameMaster::Instance->enableSound);

    for (const char* own : {"Pool8BallGame", "SeaBattleGame", "Pool8BallGame"}) {
        SCOPED_TRACE(own);
        cp::UIMaster::Instance->ShowPanel(PANEL::SINGLE_GAME);
        Seconds(0.5f);
        auto* single = Panel<cp::SingleGamesPanel>(PANEL::SINGLE_GAME);
        ASSERT_NE(single, nullptr);
        // Wrapping own in a std::string compares the text; comparing two char pointers would
        // compare addresses.
        Press(std::string(own) == "Pool8BallGame" ? single->pool8BallButton : single->seaBattleButton);
        ASSERT_TRUE(RunUntil([&] { return engine.scene().name() == own; }, 10));
        Seconds(1);
        cp::OwnSceneMaster* game = cp::OwnSceneMaster::Instance;
        ASSERT_NE(game, nullptr);
        // The count is taken before the press because clicks from earlier rounds are already in
        // it.
        int clicks = audio().CountPlayed("click");
        Press(game->exitGameButton);
        EXPECT_EQ(audio().CountPlayed("click"), clicks + 1) << "the own scene sounds whatever the switches say";
        ASSERT_TRUE(RunUntil([&] { return engine.scene().name() == "Game"; }, 10));
        Seconds(1);

        cp::GameMaster* gm = cp::GameMaster::Instance;
        ASSERT_NE(gm, nullptr);
        EXPECT_FALSE(gm->enableMusic) << "music came back on";
        EXPECT_FALSE(gm->enableSound) << "sound came back on";
        EXPECT_EQ(audio().music, "") << "the menu music started against the switch";
        cp::UIMaster::Instance->ShowPanel(PANEL::SETTING);
        Seconds(0.5f);
        // The pointer from before the trip belonged to the main scene that was left, so the panel
        // is looked up in the new one. The last round's pointer is still good after the loop, as
        // no scene is loaded in between.
        setting = Panel<cp::SettingPanel>(PANEL::SETTING);
        ASSERT_NE(setting, nullptr);
        EXPECT_TRUE(setting->offMusicSwitchIcon->ActiveSelf());
        EXPECT_TRUE(setting->offSoundSwitchIcon->ActiveSelf());
    }
    // Back on, and on it stays too.
    Press(setting->musicControlButton);
    Press(setting->soundControlButton);
    engine.LoadScene("SeaBattleGame");
    Seconds(1);
    engine.LoadScene("Game");
    Seconds(1);
    EXPECT_TRUE(cp::GameMaster::Instance->enableMusic);
    EXPECT_TRUE(cp::GameMaster::Instance->enableSound);
    EXPECT_EQ(audio().music, "menu_music");
}
