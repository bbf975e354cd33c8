/*
 * Checks typed settings on a real store in a temporary directory: exact round trips, defaults,
 * deletion, and what a second store opened on the same directory can see. The tests share a
 * fixture that also captures the log, and many end by requiring it to be empty, so a value that
 * reads correctly but causes a message still fails.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "platform/store/SaveStore.h"
#include "platform/store/Settings.h"
#include "platform/store/Storage.h"
#include "tests/StorageFixture.h"

using namespace cp;
using namespace cp::test;

namespace {

// The order of the members matters. The log capture is in place before the storage opens, and as
// members are destroyed in reverse, settings and storage are gone before the directory they use.
class SettingsTest : public ::testing::Test {
protected:
    TempDir dir;
    LogCapture log;
    Storage storage{dir.Path()};
    Settings settings{storage};
};

}  // namespace

TEST_F(SettingsTest, EachTypeRoundTripsExactly) {
    // The default of 7 is not among the values, so a failed read cannot pass for a good one.
    for (int value : {0, 1, -1, 18, INT_MAX, INT_MIN}) {
        settings.SetInt("int", value);
        EXPECT_EQ(settings.GetInt("int", 7), value);
    }
    // Compared for exact equality on purpose: very small, very large and infinite values must come
    // back unchanged, not merely close.
    for (float value : {0.0f, 600.0f, -2.5f, 3.14159265f, 1e-30f, std::numeric_limits<float>::max(),
                        std::numeric_limits<float>::infinity()}) {
        settings.SetFloat("float", value);
        EXPECT_EQ(settings.GetFloat("float", 7.0f), value);
    }
    for (const std::string& text : AwkwardTexts()) {
        settings.SetString("text", text);
        EXPECT_EQ(settings.GetString("text", "default"), text);
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsTest, AbsentKeysGiveTheDefault) {
    EXPECT_FALSE(settings.HasKey("PLAYER_YEAR_OLD"));
    EXPECT_EQ(settings.GetInt("PLAYER_YEAR_OLD"), 0);
    EXPECT_EQ(settings.GetInt("PLAYER_YEAR_OLD", 18), 18);
    EXPECT_EQ(settings.GetFloat("totalTimePlaying"), 0.0f);
    EXPECT_EQ(settings.GetFloat("totalTimePlaying", 1.5f), 1.5f);
    EXPECT_EQ(settings.GetString("name"), "");
    EXPECT_EQ(settings.GetString("name", "none"), "none");
}

// A stored type is not converted on reading, with one exception: the int 14 reads as 14.0. The
// float 12.7 does not become 12, and the text "12" is not parsed as a number.
TEST_F(SettingsTest, ReadingAsAnotherTypeGivesTheDefaultExceptIntAsFloat) {
    settings.SetInt("int", 14);
    settings.SetFloat("float", 12.7f);
    settings.SetString("text", "12");

    EXPECT_EQ(settings.GetFloat("int", -1.0f), 14.0f);
    EXPECT_EQ(settings.GetString("int", "def"), "def");
    EXPECT_EQ(settings.GetInt("float", -1), -1);
    EXPECT_EQ(settings.GetString("float", "def"), "def");
    EXPECT_EQ(settings.GetInt("text", -1), -1);
    EXPECT_EQ(settings.GetFloat("text", -1.0f), -1.0f);

    // Writing a key with another type replaces the old entry, so the int 14 is gone and not kept
    // beside the text.
    settings.SetString("int", "now a text");
    EXPECT_EQ(settings.GetInt("int", -1), -1);
    EXPECT_EQ(settings.GetString("int"), "now a text");
}

// NaN is not equal even to itself, so it cannot be tested like the other floats. The key counts as
// present, yet the reader gets the default and never a NaN.
TEST_F(SettingsTest, NanIsKeptAsPresentButReadsAsTheDefault) {
    settings.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(settings.HasKey("nan"));
    EXPECT_EQ(settings.GetFloat("nan", 2.0f), 2.0f);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsTest, HasKeyDeleteKeyAndDeleteAll) {
    // The save store works on the same storage, which lets the test show that DeleteAll clears the
    // settings and leaves saved lists alone.
    SaveStore saves(storage);
    saves.SaveList("TROPHY_LIST_KEY", {"EASY_3"});
    settings.SetInt("GDPR", 0);
    settings.SetString("OPENNED_PROMOTION", "");
    settings.SetFloat("totalTimePlaying", 600);
    EXPECT_TRUE(settings.HasKey("GDPR"));
    EXPECT_TRUE(settings.HasKey("OPENNED_PROMOTION"));

    settings.DeleteKey("GDPR");
    // Deleting a key that was never set does nothing, and the other keys stay.
    settings.DeleteKey("never there");
    EXPECT_FALSE(settings.HasKey("GDPR"));
    EXPECT_TRUE(settings.HasKey("OPENNED_PROMOTION"));

    settings.DeleteAll();
    EXPECT_FALSE(settings.HasKey("OPENNED_PROMOTION"));
    EXPECT_FALSE(settings.HasKey("totalTimePlaying"));
    EXPECT_EQ(saves.LoadList("TROPHY_LIST_KEY"), std::vector<std::string>{"EASY_3"});

    settings.SetInt("PLAYER_YEAR_OLD", 12);
    EXPECT_EQ(settings.GetInt("PLAYER_YEAR_OLD", 18), 12);
}

TEST_F(SettingsTest, KeysAreTakenVerbatim) {
    // The keys are all written before the first is read back. If two were treated as the same key,
    // the later write would have replaced the earlier value and the second loop would find it.
    for (const std::string& key : AwkwardTexts()) settings.SetString(key, "value of " + key);
    for (const std::string& key : AwkwardTexts()) EXPECT_EQ(settings.GetString(key), "value of " + key);
    EXPECT_FALSE(settings.HasKey("PLAIN"));  // keys are case-sensitive
    // SQL inside a key is plain text: the call removes at most that one key, and "plain" can still
    // be found afterwards.
    settings.DeleteKey("'); DROP TABLE settings;--");
    EXPECT_FALSE(settings.HasKey("'); DROP TABLE settings;--"));
    EXPECT_TRUE(settings.HasKey("plain"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsTest, ValuesSurviveReopeningWithOrWithoutSave) {
    settings.SetInt("totalGameOpening", 14);
    settings.SetFloat("totalTimePlaying", 605.5f);
    settings.Save();
    // Written after Save and never followed by another one, yet the second storage must find it: a
    // write does not wait for Save.
    settings.SetString("IsShowGuidePanel_FunBowManGame", "it's\nsaved");

    Storage reopened(dir.Path());
    Settings again(reopened);
    EXPECT_FALSE(reopened.IsInMemory());
    EXPECT_EQ(again.GetInt("totalGameOpening"), 14);
    EXPECT_EQ(again.GetFloat("totalTimePlaying"), 605.5f);
    EXPECT_EQ(again.GetString("IsShowGuidePanel_FunBowManGame"), "it's\nsaved");
    EXPECT_TRUE(log.Lines().empty());
}

// A batch is one transaction: nothing of it is seen from outside until it ends, then all of it is.
TEST_F(SettingsTest, ABatchIsSeenWholeWhenItEndsAndNotBefore) {
    settings.SetInt("totalGameOpening", 1);
    // A second storage on the same directory stands in for an outside reader, because the first
    // one would see its own unfinished writes.
    Storage other(dir.Path());
    Settings outside(other);
    // Starts at -1, a value no setting here has, so the check for 1 also proves that the batch
    // ran.
    int seenMidway = -1;
    settings.Batch([&] {
        settings.SetInt("totalGameOpening", 2);
        settings.SetFloat("totalTimePlaying", 30.5f);
        seenMidway = outside.GetInt("totalGameOpening");
    });
    EXPECT_EQ(seenMidway, 1);
    EXPECT_EQ(outside.GetInt("totalGameOpening"), 2);
    EXPECT_EQ(outside.GetFloat("totalTimePlaying"), 30.5f);
    EXPECT_TRUE(log.Lines().empty());
}

// Inside a transaction already, a batch's writes are kept with it rather than lost.
TEST_F(SettingsTest, ABatchInsideATransactionIsKeptWithIt) {
    // The batch has to join the transaction already open. Reading through a newly opened storage
    // then proves that the write reached the disk and was not just visible inside.
    EXPECT_TRUE(storage.Transaction([&] {
        settings.Batch([&] { settings.SetString("playerSharedGame", "kept"); });
        return true;
    }));
    Storage reopened(dir.Path());
    EXPECT_EQ(Settings(reopened).GetString("playerSharedGame"), "kept");
    EXPECT_TRUE(log.Lines().empty());
}
