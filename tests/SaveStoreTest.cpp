/*
 * Checks that string lists and lists of field records come back from the save store exactly as
 * saved, and that replacing, deleting and reopening leave no stale data. Each test gets its own
 * directory, with a storage opened on it and a store on top. Several tests also require an empty
 * log at the end, so a round trip that works but logs something still fails.
 */
#include <gtest/gtest.h>

#include "platform/store/SaveStore.h"
#include "platform/store/Settings.h"
#include "platform/store/Storage.h"
#include "tests/StorageFixture.h"

using namespace cp;
using namespace cp::test;

namespace {

using Record = SaveStore::Record;
using Texts = std::vector<std::string>;

// Member order matters: the directory and log exist before the storage opens, and destruction in
// reverse ends the store and storage before either of them.
class SaveStoreTest : public ::testing::Test {
protected:
    TempDir dir;
    LogCapture log;
    Storage storage{dir.Path()};
    SaveStore saves{storage};
};

std::vector<Record> AwkwardRecords() {
    std::vector<Record> records;
    for (const std::string& text : AwkwardTexts()) {
        // Each text is used as a field name as well as a value, so both sides of a field are put
        // through the same strings.
        records.push_back({{"id", "1"}, {text, text}, {"v", text}});
    }
    records.push_back({});  // a record without fields still counts
    records.push_back({{"id", "2"}, {"isUnlocked", "true"}});
    return records;
}

}  // namespace

TEST_F(SaveStoreTest, ListsRoundTripInOrder) {
    EXPECT_FALSE(saves.HasKey("TROPHY_LIST_KEY"));
    EXPECT_TRUE(saves.LoadList("TROPHY_LIST_KEY").empty());

    saves.SaveList("TROPHY_LIST_KEY", AwkwardTexts());
    EXPECT_TRUE(saves.HasKey("TROPHY_LIST_KEY"));
    EXPECT_EQ(saves.LoadList("TROPHY_LIST_KEY"), AwkwardTexts());

    Texts duplicates = {"HARD_7", "EASY_3", "HARD_7"};
    saves.SaveList("'); DROP TABLE save_entries;--", duplicates);
    EXPECT_EQ(saves.LoadList("'); DROP TABLE save_entries;--"), duplicates);
    // The first list is read again to show that the key with SQL in it was handled as plain data
    // and left other entries intact.
    EXPECT_EQ(saves.LoadList("TROPHY_LIST_KEY"), AwkwardTexts());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveStoreTest, ASaveReplacesTheWholeList) {
    saves.SaveList("TROPHY_LIST_KEY", {"EASY_3", "EASY_4", "EASY_5"});
    saves.SaveList("TROPHY_LIST_KEY", {"HARD_7"});
    // Three items are replaced by one; a save that only overwrote by position would leave EASY_4
    // and EASY_5 behind.
    EXPECT_EQ(saves.LoadList("TROPHY_LIST_KEY"), Texts{"HARD_7"});

    // An emptied list is still a stored entry.
    saves.SaveList("TROPHY_LIST_KEY", {});
    // HasKey is what tells an emptied list from a missing one, since LoadList returns an empty
    // list for both.
    EXPECT_TRUE(saves.HasKey("TROPHY_LIST_KEY"));
    EXPECT_TRUE(saves.LoadList("TROPHY_LIST_KEY").empty());
}

TEST_F(SaveStoreTest, RecordsRoundTripIncludingEmptyOnes) {
    saves.SaveRecords("PongLevel", AwkwardRecords());
    EXPECT_EQ(saves.LoadRecords("PongLevel"), AwkwardRecords());

    std::vector<Record> shorter = {{{"id", "3"}, {"isUnlocked", "false"}}};
    saves.SaveRecords("PongLevel", shorter);
    EXPECT_EQ(saves.LoadRecords("PongLevel"), shorter);

    saves.SaveRecords("PongLevel", {});
    EXPECT_TRUE(saves.HasKey("PongLevel"));
    EXPECT_TRUE(saves.LoadRecords("PongLevel").empty());
    EXPECT_TRUE(log.Lines().empty());
}

// Saving one kind under a key drops the other kind, and loading the wrong kind gives an empty
// result, not a conversion.
TEST_F(SaveStoreTest, AKeyHoldsOneKindAndTheOtherLoadsEmpty) {
    saves.SaveRecords("key", {{{"id", "1"}}, {{"id", "2"}}});
    EXPECT_TRUE(saves.LoadList("key").empty());

    saves.SaveList("key", {"a", "b"});
    EXPECT_TRUE(saves.LoadRecords("key").empty());
    EXPECT_EQ(saves.LoadList("key"), (Texts{"a", "b"}));

    saves.SaveRecords("key", {{{"id", "9"}}});
    EXPECT_TRUE(saves.LoadList("key").empty());
    // Only id 9 may appear: ids 1 and 2 from the first save must not return once the key holds
    // records again.
    EXPECT_EQ(saves.LoadRecords("key"), (std::vector<Record>{{{"id", "9"}}}));
}

TEST_F(SaveStoreTest, DeleteAndDeleteAllLeaveSettingsAlone) {
    Settings settings(storage);
    settings.SetInt("PLAYER_YEAR_OLD", 12);
    saves.SaveList("TROPHY_LIST_KEY", {"EASY_3"});
    saves.SaveRecords("PongLevel", {{{"id", "1"}}});
    saves.SaveList("other", {"x"});

    saves.Delete("TROPHY_LIST_KEY");
    // Deleting an unknown key must leave the other entries as they are.
    saves.Delete("never there");
    EXPECT_FALSE(saves.HasKey("TROPHY_LIST_KEY"));
    EXPECT_TRUE(saves.LoadList("TROPHY_LIST_KEY").empty());
    EXPECT_TRUE(saves.HasKey("PongLevel"));

    saves.DeleteAll();
    EXPECT_FALSE(saves.HasKey("PongLevel"));
    EXPECT_FALSE(saves.HasKey("other"));
    EXPECT_TRUE(saves.LoadRecords("PongLevel").empty());
    EXPECT_EQ(settings.GetInt("PLAYER_YEAR_OLD"), 12);

    // Deleted entries leave nothing behind that a new save could pick up.
    saves.SaveRecords("PongLevel", {{}});
    // The new record has no fields, so a leftover id from the deleted one would show up in it.
    EXPECT_EQ(saves.LoadRecords("PongLevel"), std::vector<Record>{Record{}});
}

TEST_F(SaveStoreTest, EntriesSurviveReopening) {
    saves.SaveList("TROPHY_LIST_KEY", AwkwardTexts());
    saves.SaveRecords("PongLevel", AwkwardRecords());
    saves.SaveList("deleted", {"x"});
    saves.Delete("deleted");

    // The fixture's storage is still open here, so the entries must be readable without closing it
    // first.
    Storage reopened(dir.Path());
    SaveStore again(reopened);
    EXPECT_EQ(again.LoadList("TROPHY_LIST_KEY"), AwkwardTexts());
    EXPECT_EQ(again.LoadRecords("PongLevel"), AwkwardRecords());
    EXPECT_FALSE(again.HasKey("deleted"));
    EXPECT_TRUE(log.Lines().empty());
}
