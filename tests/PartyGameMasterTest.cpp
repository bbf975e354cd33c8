// The round base on a bare game: the guide panel that opens some games, and
// the single report however the round is asked to end.
#include "PartyGameFixture.h"
#include "games/common/PartyGame.h"
#include "games/common/TableOverlay.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/overlay/Button.h"
#include "services/Countdown_v2.h"

using namespace cp;

namespace {

// Both overrides count and then call the base, so the real countdown and round still run while the
// tests see how often each stage was reached.
class GuideGame : public PartyGame<GuideGame> {
public:
    // Static, so a test can still read it after destroying the game. It carries over between
    // games, so a test that uses it sets it back to 0 first.
    static inline int roundsStarted = 0;
    int plays = 0;
    void PlayGame() override {
        ++plays;
        PartyGameMaster::PlayGame();
    }
    void StartRound() override {
        ++roundsStarted;
        PartyGameMaster::StartRound();
    }

protected:
    void BeginGame() override { BeginWithGuide(); }
    void CreatePlayer(PLAYER) override {}
};

// The game is given the panel and button it must close. The tests reach both through these same
// two fields.
void BuildGuideGame(Object& root) {
    auto* game = root.AddComponent<GuideGame>();
    Object* canvas = TableOverlay::MakeCanvas(root);
    TableOverlay::Guide guide = TableOverlay::GuideCard(*canvas, "How to play", {"Press to jump"});
    game->guidePanelTrans = guide.panel;
    game->closeGuidePanelButton = guide.closeButton;
}

class PartyGameMasterTest : public PartyGameFixture {
protected:
    // Any registered name will do: the fixture plays this template under it.
    PartyGameMasterTest() : PartyGameFixture(GAME_NAME::PONG, BuildGuideGame) {}

    GuideGame* game = nullptr;
    // Each call takes Instance anew after Create(), so a test that loops over Fresh() and Open()
    // works on the current game, with plays back at 0.
    void Open() {
        Seats(GameMaster::PLAYER_MODE::TWO_PLAYER, 0);
        Create();
        game = GuideGame::Instance;
        ASSERT_NE(game, nullptr);
        Seconds(0.2f);
        ASSERT_TRUE(game->guidePanelTrans->ActiveSelf()) << "the guide is up before anything plays";
    }
};

TEST_F(PartyGameMasterTest, TheGuideClosesByItsButtonOrAfterThreeSecondsAndTheGameStartsOnce) {
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "button" : "timer");
        Fresh();
        Open();
        EXPECT_EQ(game->plays, 0);
        if (byButton) {
            game->closeGuidePanelButton->onClick();
            EXPECT_EQ(game->plays, 1) << "closing starts the game at once";
        } else {
            // Open() has already run 0.2 s, so this reaches 2.7 s, just short of the three
            // seconds. The next 0.7 s brings it to 3.4 s.
            Seconds(2.5f);
            EXPECT_EQ(game->plays, 0);
            Seconds(0.7f);
            EXPECT_EQ(game->plays, 1);
        }
        EXPECT_FALSE(game->guidePanelTrans->ActiveSelf());
        // Long enough for a timer left running behind the button to fire. The direct call then
        // stands in for a late tap.
        Seconds(4);
        game->HideGuidePanel();
        EXPECT_EQ(game->plays, 1) << "the later timer or tap finds the guide closed";
    }
}

// A game removed during its countdown (the player went home): the count's end
// must not start the freed game's round or its music.
TEST_F(PartyGameMasterTest, AGameGoneInItsCountdownNeverStartsItsRound) {
    for (float goneAfter : {0.5f, 1.95f, 1.99f}) {
        SCOPED_TRACE(goneAfter);
        Fresh();
        GuideGame::roundsStarted = 0;
        Open();
        game->closeGuidePanelButton->onClick();
        ASSERT_NE(Countdown_v2::Instance, nullptr);
        Seconds(goneAfter);
        game->object().Destroy();
        // Cleared after the game is destroyed, so any music found below was started by the count's
        // end.
        audio().music.clear();
        Seconds(4);
        EXPECT_EQ(GuideGame::roundsStarted, 0);
        EXPECT_EQ(audio().music, "");
        EXPECT_EQ(GuideGame::Instance, nullptr);
    }
}

TEST_F(PartyGameMasterTest, EndingTheRoundTwiceReportsOnce) {
    int reports = 0;
    gm->onRoundReported.Add(listener, [&](const PlayerScoreList&, const GameMaster::ReportingGame&) { ++reports; });
    Open();
    game->closeGuidePanelButton->onClick();
    Seconds(2.5f);
    ASSERT_TRUE(game->IsPlaying());
    // Both ways of ending are mixed on purpose. The single vibration shows that the closing
    // effects are held to one run as well as the report.
    game->EndSubRound();
    game->EndSubRound();
    game->EndRound();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(device().vibrations.size(), 1u);
}

}  // namespace
