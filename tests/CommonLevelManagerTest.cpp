/*
 * Checks how level unlocks pass between a level manager and a save store in a temporary folder
 * made for each test. Init takes a game's name and applies the records stored under that name plus
 * "Level", so they must be saved before it runs.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "EngineFixture.h"
#include "match/CommonLevelManager.h"
#include "platform/store/SaveStore.h"

using namespace cp;

class CommonLevelManagerTest : public EngineFixture {
protected:
    std::string dir;
    void SetUp() override {
        char tmpl[] = "/tmp/cp-levels-XXXXXX";
        dir = mkdtemp(tmpl);
        engine.OpenStorage(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    CommonLevelManager* Make() {
        auto* m = scene().CreateObject("Levels")->AddComponent<CommonLevelManager>();
        for (int id = 1; id <= 5; ++id) m->levels.push_back(CommonLevel{id, id == 4, "", 1, 10 * id});
        return m;
    }
};

TEST_F(CommonLevelManagerTest, StoredUnlocksOverrideAllButTheFirstLevel) {
    engine.saveStore().SaveRecords("SNAKELevel", {{{"id", "1"}, {"isUnlocked", "0"}}, {{"id", "3"}, {"isUnlocked", "1"}}});
    auto* m = Make();
    // Level 1 stays open in spite of its stored 0, level 3 is opened by its record, and level 4
    // has no record and keeps the state Make gave it.
    m->Init("SNAKE");
    std::vector<bool> unlocked;
    for (auto& l : m->levels) unlocked.push_back(l.isUnlocked);
    EXPECT_EQ(unlocked, (std::vector<bool>{true, false, true, true, false}));
    EXPECT_EQ(m->GetHighestUnlockedLevel()->id, 4);
    EXPECT_EQ(m->GetTotalLevelCompleted(), 3);
}

TEST_F(CommonLevelManagerTest, LookUpsNextLevelAndSaving) {
    auto* m = Make();
    m->Init("CAT");
    EXPECT_EQ(m->GetLevel(9)->id, 1);
    EXPECT_EQ(m->GetNextLevel()->id, 1);
    m->SetCurrentLevel(5);
    // Level 5 is the last, so the next level is level 5 itself and not null.
    EXPECT_EQ(m->GetNextLevel()->id, 5);
    int changed = 0;
    m->onLevelDataChanged.Add(listener, [&] { ++changed; });
    m->UnlockLevel(2);
    EXPECT_EQ(changed, 1);
    m->object().Destroy();
    Frames(1);
    auto records = engine.saveStore().LoadRecords("CATLevel");
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[1].at("isUnlocked"), "1");
}
