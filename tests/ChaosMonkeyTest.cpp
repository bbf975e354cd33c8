#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/ChaosMonkey.h"
#include "app/CommandLine.h"
#include "app/LoadScene.h"
#include "app/Scenes.h"
#include "panels/UIMaster.h"
#include "platform/core/Scene.h"
#include "platform/engine/StandardEngine.h"

using namespace cp;

// The program's scenes with a chaos run in each, over a fresh store.
class ChaosMonkeyTest : public ::testing::Test {
protected:
    std::string dataDir;
    StandardEngine engine;
    ChaosMonkey::Run run;

    void SetUp() override {
        char tmpl[] = "/tmp/cp-chaos-XXXXXX";
        dataDir = mkdtemp(tmpl);
        engine.OpenStorage(dataDir);
        RegisterScenes(engine, CommandLine{}, &run);
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }

    void Frame() { engine.Tick(1.0f / 60); }
};

// The end of a run found a scene load under way: the load lands while the run
// checks for the home menu, and the run must still end, at home.
TEST_F(ChaosMonkeyTest, ARunThatEndsWhileAnotherSceneLoadsStillEndsAtHome) {
    run.seconds = 6;
    engine.LoadScene("Game");
    // The load takes 3.3 s; started here it lands half a second after the run's time is up.
    while (run.elapsed < run.seconds - 2.8) Frame();
    ASSERT_NE(LoadScene::Instance, nullptr);
    if (!LoadScene::Instance->IsLoading()) LoadScene::Instance->Load("Pool8BallGame");
    bool leftWhileFinishing = false;
    for (int frame = 0; frame < 60 * 30 && !engine.QuitRequested(); ++frame) {
        bool finishing = run.finishing;
        Frame();
        leftWhileFinishing |= finishing && engine.scene().name() == "Pool8BallGame";
    }
    EXPECT_TRUE(leftWhileFinishing) << "the load did not land while the run was finishing";
    ASSERT_TRUE(engine.QuitRequested()) << "the run never ended";
    EXPECT_EQ(engine.ExitCode(), 0) << run.failure;
    EXPECT_EQ(engine.scene().name(), "Game");
    EXPECT_TRUE(UIMaster::Instance && UIMaster::Instance->IsShown(UIMaster::PANEL::HOME_MENU));
}
