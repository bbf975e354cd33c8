/*
 * Plays rounds of a game in which four shooters throw knives at a turning log, and checks scoring,
 * bombs, lost knives, the end of the round and the bots. Most tests create the game in its
 * countdown, stop the log at a chosen angle once play begins, and throw by tapping a seat's key,
 * so the angle decides what the knife meets. Reported results collect in `scoreLists`. The last
 * two fixtures let bots play seeded rounds and compare their levels by knives stuck.
 */
#include <gtest/gtest.h>

#include "LevelMatchup.h"
#include "PartyGameFixture.h"
#include "games/knifeshooter/Knife.h"
#include "games/knifeshooter/KnifeShootPlayer.h"
#include "games/knifeshooter/KnifeShooterGameMaster.h"
#include "games/knifeshooter/KnifeShooterTemplate.h"
#include "games/knifeshooter/Target.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Label.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

using namespace cp;
using P = PLAYER;
using PM = GameMaster::PLAYER_MODE;
using DL = GameMaster::DIFFICULTY_LEVEL;
using GS = KnifeShooterGameMaster::GameState;
using SState = KnifeShootPlayer::State;

class KnifeShooterTest : public PartyGameFixture {
protected:
    KnifeShooterTest() : PartyGameFixture(GAME_NAME::KNIFE_SHOOTER, BuildKnifeShooterTemplate) {}

    KnifeShooterGameMaster* game = nullptr;
    // One entry for each reported round: empty means the round still runs, and a size of 1 that it
    // was reported just once.
    std::vector<PlayerScoreList> scoreLists;

    // Listens before the game is created, so no report is missed. Each call adds a listener, and
    // tests that play several rounds call Fresh or FreshBots before each one.
    void CreateInCountdown(const std::array<std::optional<DL>, 4>& botLevels = {}) {
        gm->onRoundReported.Add(listener, [this](const PlayerScoreList& s, const GM::ReportingGame&) { scoreLists.push_back(s); });
        CreateInCountdownOf(game, 0.2f, botLevels);
    }
    // Into play with the log standing still at `degrees`.
    void ToPlayWithTheLogAt(float degrees) {
        Seconds(2);
        ASSERT_EQ(game->gameState, GS::PLAYING);
        TurnTheLogTo(degrees);
    }
    void TurnTheLogTo(float degrees) {
        // The turning has to stop first, or the log would move on from the angle set here. The
        // frame then lets the new angle take effect before a throw.
        game->Log()->StopRotate();
        game->Log()->Body()->SetRotation(degrees);
        Frames(1);
    }
    // Only BLUE and RED are thrown for by key here; any seat other than BLUE gets RED's key.
    static const char* ButtonKey(P p) { return p == P::BLUE ? "Left Shift" : "Right Shift"; }
    // A tap of the seat's button, and the knife's flight.
    void Throw(P p, float flight = 0.4f) {
        // The default flight of 0.4 s lets the knife land. A flight of 1.1 s also outlasts the one
        // second of loading, so the seat can throw again at once.
        Key(ButtonKey(p), true);
        Frames(1);
        Key(ButtonKey(p), false);
        Seconds(flight);
    }
    KnifeShootPlayer* Shooter(P p) const { return game->ShooterOf(p); }
    std::string RemainText(P p) const { return game->remainTexts[size_t(p)]->text; }
    // The text's parent is what gets switched on and off, so that is where to look.
    bool RemainShown(P p) const { return game->remainTexts[size_t(p)]->object().Parent()->ActiveSelf(); }
    int Bombs() const {
        int n = 0;
        game->Log()->object().ForEachDescendant([&](Object& o) { n += o.name == "Bomb" && !o.IsDestroyed() ? 1 : 0; });
        return n;
    }
    // Only knives hanging under the log count as stuck; a loaded one hangs under the game's own
    // object. rfind with position 0 matches the prefix at the start of the name only.
    std::vector<Object*> StuckKnives() const {
        std::vector<Object*> out;
        game->Log()->object().ForEachDescendant([&](Object& o) {
            if (o.name.rfind("Knife_", 0) == 0) out.push_back(&o);
        });
        return out;
    }
};

TEST_F(KnifeShooterTest, ShootersStandAtTheirCornersTurnedTowardsTheLog) {
    Seats(PM::ONE_PLAYER, 3);
    CreateInCountdown();
    struct Expect {
        P seat;
        const char* name;
        float rotation;
    } expected[] = {{P::BLUE, "Blue Shooter", 45}, {P::RED, "Red Shooter", -135}, {P::YELLOW, "Yellow Shooter", 135},
                    {P::GREEN, "Green Shooter", -45}};
    for (const Expect& e : expected) {
        KnifeShootPlayer* s = Shooter(e.seat);
        ASSERT_NE(s, nullptr) << e.name;
        EXPECT_EQ(s->object().name, e.name);
        EXPECT_FLOAT_EQ(s->object().Rotation(), e.rotation);
        Vec2 towardsLog = (game->Log()->object().Position() - s->object().Position()).Normalized();
        // The dot product of two unit vectors is the cosine of the angle between them, so 0.99
        // allows about 8 degrees.
        EXPECT_GT(Vec2::Dot(s->object().Up(), towardsLog), 0.99f) << "faces the log";
        EXPECT_EQ(RemainText(e.seat), "5");
        EXPECT_TRUE(RemainShown(e.seat));
        EXPECT_EQ(game->SeatOf(e.seat).scoreText->text, "0");
        EXPECT_EQ(s->isLoaded, true) << "its first knife is loaded during the countdown";
        EXPECT_EQ(s->state, SState::READY);
    }
    EXPECT_TRUE(game->ButtonOf(P::BLUE)->object().ActiveSelf());
    EXPECT_FALSE(game->ButtonOf(P::RED)->object().ActiveSelf()) << "bots have no button";
    EXPECT_EQ(Bombs(), 4);
    EXPECT_EQ(game->topTimerText->text, "30");
}

TEST_F(KnifeShooterTest, AKnifeInTheLogScoresAndTurnsWithIt) {
    Seats(PM::TWO_PLAYER, 0);
    CreateInCountdown();
    ToPlayWithTheLogAt(0);
    Throw(P::BLUE);
    EXPECT_EQ(game->playerScoreList.Get(P::BLUE), 0) << "the table is filled at the end";
    EXPECT_EQ(Shooter(P::BLUE)->GetScore(), 1);
    EXPECT_EQ(game->SeatOf(P::BLUE).scoreText->text, "1");
    EXPECT_EQ(RemainText(P::BLUE), "4");
    auto stuck = StuckKnives();
    ASSERT_EQ(stuck.size(), 1u);
    Object* knife = stuck[0];
    EXPECT_EQ(knife->name, "Knife_BLUE");
    EXPECT_EQ(knife->GetComponent<Rigidbody>(), nullptr) << "it lost its body";
    EXPECT_TRUE(knife->GetComponent<BoxCollider>()->IsTrigger());
    EXPECT_TRUE(knife->FindChild("Blocker")->ActiveSelf());
    EXPECT_EQ(knife->GetComponent<Knife>(), nullptr) << "its behaviour is done";
    EXPECT_EQ(audio().CountPlayed("knife_target"), 1);
    // The same local position after the turn shows that the knife hangs on the log rather than
    // being moved along by hand.
    Vec2 local = knife->LocalPosition();
    TurnTheLogTo(90);
    EXPECT_EQ(knife->LocalPosition(), local);
    EXPECT_GT(knife->Position().x, 0.5f) << "carried round with the log";
    EXPECT_FALSE(Shooter(P::BLUE)->isLoaded);
    // With the 0.4 s of flight this makes 1.1 s since the throw, just past the loading time.
    Seconds(0.7f);
    EXPECT_TRUE(Shooter(P::BLUE)->isLoaded) << "the next one a second after the throw";
}

TEST_F(KnifeShooterTest, AKnifeOnABombBlowsItUpAndPutsItsShooterOut) {
    Seats(PM::TWO_PLAYER, 0);
    CreateInCountdown();
    ToPlayWithTheLogAt(-45);  // the right-hand bomb turned into BLUE's line
    Throw(P::BLUE);
    EXPECT_EQ(Bombs(), 3);
    EXPECT_EQ(Shooter(P::BLUE)->state, SState::STOP);
    EXPECT_FALSE(game->ButtonOf(P::BLUE)->object().ActiveSelf());
    EXPECT_FALSE(RemainShown(P::BLUE));
    EXPECT_EQ(Shooter(P::BLUE)->GetScore(), 0);
    EXPECT_EQ(audio().CountPlayed("explosion"), 1);
    EXPECT_EQ(game->gameState, GS::PLAYING) << "RED plays on";
    // Waits longer than loading takes, so the missing throw is down to the shooter being out and
    // not to an empty hand.
    Seconds(1.2f);
    Throw(P::BLUE);
    EXPECT_EQ(StuckKnives().size(), 0u) << "an out shooter throws no more";
}

TEST_F(KnifeShooterTest, AKnifeOnAStuckKnifeIsLostButItsShooterPlaysOn) {
    Seats(PM::TWO_PLAYER, 0);
    CreateInCountdown();
    ToPlayWithTheLogAt(0);
    Throw(P::BLUE);
    // Lets the second knife load. The log has not moved, so it flies down the same line and meets
    // the first.
    Seconds(0.7f);
    Throw(P::BLUE);
    EXPECT_EQ(StuckKnives().size(), 1u);
    EXPECT_EQ(Shooter(P::BLUE)->GetScore(), 1);
    EXPECT_EQ(Shooter(P::BLUE)->state, SState::PLAY);
    EXPECT_EQ(RemainText(P::BLUE), "3");
    EXPECT_EQ(audio().CountPlayed("knife_knife"), 1);
    Seconds(4);
    int left = 0;
    // The walk also reaches the stuck knife under the log; asking for the game's object as parent
    // leaves it out.
    game->object().ForEachDescendant([&](Object& o) { left += o.name == "Knife_BLUE" && o.Parent() == &game->object(); });
    EXPECT_EQ(left, 1) << "only the loaded one: the lost knife is gone 4 s later";
}

// The last throw of the round puts every shooter out while its knife still flies: the round
// waits for it, and the count on the seat's text is the one reported.
TEST_F(KnifeShooterTest, AllOutEndsTheRoundOnceTheLastKnifeHasLanded) {
    Seats(PM::TWO_PLAYER, 0);
    CreateInCountdown();
    ToPlayWithTheLogAt(45);  // the top bomb in RED's line
    // RED goes out first, so that BLUE alone decides when the round ends.
    Throw(P::RED);
    ASSERT_EQ(Shooter(P::RED)->state, SState::STOP);
    // BLUE's knives go into four clear spots between the bombs, then a fifth between them.
    for (float at : {0.0f, 90.0f, 180.0f, 270.0f, 22.5f}) {
        // BLUE throws from the lower right, at -45 degrees seen from the log, so a knife sticks at
        // -45 minus the log's angle. The first four land a quarter turn apart, and 22.5 puts the
        // fifth at -67.5, beside the first.
        TurnTheLogTo(at);
        if (at != 22.5f) {
            Throw(P::BLUE, 1.1f);
            continue;
        }
        // Tapped by hand rather than with Throw, which would wait for the landing: the checks need
        // the knife still in the air.
        Key(ButtonKey(P::BLUE), true);
        Frames(1);
        Key(ButtonKey(P::BLUE), false);
        Frames(2);
        EXPECT_EQ(Shooter(P::BLUE)->state, SState::STOP) << "out as its last knife leaves";
        EXPECT_TRUE(game->KnivesInFlight());
        EXPECT_EQ(game->gameState, GS::PLAYING) << "the round waits for the knife";
        EXPECT_TRUE(scoreLists.empty());
        Seconds(0.5f);
    }
    ASSERT_EQ(game->gameState, GS::END_ROUND);
    ASSERT_EQ(scoreLists.size(), 1u);
    // The fifth knife counts although its shooter was already at STOP when it landed.
    EXPECT_EQ(Shooter(P::BLUE)->GetScore(), 5);
    EXPECT_EQ(game->SeatOf(P::BLUE).scoreText->text, "5");
    EXPECT_EQ(scoreLists[0].Get(P::BLUE), 5) << "what the seat shows is what is reported";
    EXPECT_LT(scene().clock().time, 15) << "well before the clock";
    EXPECT_EQ(ReportedSeatLines(), 4);
}

// A knife that lands nowhere (here the log is gone) holds the end up only for a short grace.
TEST_F(KnifeShooterTest, AKnifeThatNeverLandsHoldsTheEndUpOnlyBriefly) {
    Seats(PM::TWO_PLAYER, 0);
    CreateInCountdown();
    ToPlayWithTheLogAt(45);
    Throw(P::RED);
    ASSERT_EQ(Shooter(P::RED)->state, SState::STOP);
    Shooter(P::BLUE)->remain = 0;  // its loaded knife is its last
    // With the log gone the knife has nothing to hit. The frame lets the removal take effect
    // before the throw.
    game->currentTarget->Destroy();
    Frames(1);
    Key(ButtonKey(P::BLUE), true);
    Frames(1);
    Key(ButtonKey(P::BLUE), false);
    // The two waits bracket the limit: 0.2 s before it the round still runs, 0.2 s after it the
    // round is over.
    Seconds(KnifeShooterGameMaster::kLandingGrace - 0.2f);
    EXPECT_TRUE(game->KnivesInFlight());
    EXPECT_EQ(game->gameState, GS::PLAYING) << "still waiting for it";
    Seconds(0.4f);
    EXPECT_EQ(game->gameState, GS::END_ROUND);
    EXPECT_EQ(scoreLists.size(), 1u);
}

// The bot's own knife stuck just beside its line keeps it waiting while there is time, not at the end.
TEST_F(KnifeShooterTest, AChoosyBotThrowsAtAnyWoodWhenTheClockRunsShort) {
    Seats(PM::ONE_PLAYER, 1);  // RED a bot, across the log from BLUE
    CreateInCountdown();
    KnifeShootPlayer* red = Shooter(P::RED);
    float lookEvery = red->shootRayTime;
    // Keeps the bot from throwing while the log is set up; its own interval is put back once the
    // line is blocked.
    red->shootRayTime = 1e6f;  // not looking yet
    ToPlayWithTheLogAt(0);
    Throw(P::BLUE);
    ASSERT_EQ(StuckKnives().size(), 1u);
    // BLUE's knife sits at -45 degrees, and 190 more bring it to 145, ten degrees from RED's line
    // at 135.
    TurnTheLogTo(190);  // BLUE's knife turned round to just beside RED's line
    red->shootRayTime = lookEvery;
    ASSERT_TRUE(red->isLoaded);
    Seconds(1);
    EXPECT_TRUE(red->isLoaded) << "no clear wood in its line";
    // `remain` leaves out the loaded knife: 4 here, with five still to throw.
    EXPECT_EQ(red->remain, 4);
    // Five knives at loading time plus margin need 7.5 s; 0.1 s less than that makes the bot
    // hurry.
    game->roundTimer = 5 * (red->loadingTime + KnifeShootPlayer::kHurryMargin) - 0.1f;
    // Longer than the slowest bot's 0.4 s between looks, yet shorter than loading, so a throw
    // still shows as an empty hand.
    Seconds(0.5f);
    EXPECT_FALSE(red->isLoaded) << "five knives left and under 7.5 s: any wood will do";
}

TEST_F(KnifeShooterTest, AKnifeStillFlyingAtTheWhistleCountsForNothing) {
    Seats(PM::TWO_PLAYER, 0);
    CreateInCountdown();
    ToPlayWithTheLogAt(0);
    // Lets nearly the whole 30 s go by without a throw, so that the knife leaves just before the
    // clock runs out.
    Seconds(29.9f - 1.0f / 60);
    EXPECT_EQ(RemainText(P::BLUE), "5") << "5 until the first throw";
    Key(ButtonKey(P::BLUE), true);
    Frames(1);
    Key(ButtonKey(P::BLUE), false);
    Seconds(0.5f);
    ASSERT_EQ(game->gameState, GS::END_ROUND);
    ASSERT_EQ(scoreLists.size(), 1u);
    EXPECT_EQ(scoreLists[0].Get(P::BLUE), 0);
    EXPECT_EQ(game->SeatOf(P::BLUE).scoreText->text, "0") << "it glanced off after the whistle";
    EXPECT_TRUE(StuckKnives().empty());
    EXPECT_EQ(audio().CountPlayed("victory"), 1);
    EXPECT_EQ(device().vibrations, std::vector<int>{-1});
}

namespace {

// Knives stuck by all four seats together, and the seconds from the game's creation to its report;
// for several rounds, the sums of both.
struct RoundFigures {
    int stuck = 0;
    double endedAt = 0;
};

}  // namespace

class KnifeShooterBotsTest : public KnifeShooterTest {
protected:
    // Plays one round of bots to its report. The seed is set before the game is created, so that
    // whatever it draws while being built repeats as well. The old results must be cleared, or the
    // loop below would stop at once.
    RoundFigures Round(DL level, uint64_t seed) {
        Fresh();
        AllBots(level);
        gm->gameMode = GameMaster::GAME_MODE::TOURNAMENT;  // the level as chosen, not drawn
        engine.random().Seed(seed);
        scoreLists.clear();
        CreateInCountdown();
        double began = scene().clock().time;
        // At most 1200 frames of 1/30 s, which is 40 s and so more than a full 30 s round.
        for (int i = 0; i < 40 * 30 && scoreLists.empty(); ++i) Frames(1, 1.0f / 30);
        RoundFigures f;
        EXPECT_EQ(scoreLists.size(), 1u);
        // EXPECT does not stop the function, and ASSERT cannot be used in one that returns a
        // value, so a round without a report leaves here with zeros.
        if (scoreLists.empty()) return f;
        for (P p : kAllPlayers) f.stuck += scoreLists[0].Get(p);
        f.endedAt = scene().clock().time - began;
        return f;
    }
    RoundFigures Rounds(DL level, int seeds) {
        RoundFigures sum;
        // Both levels play the same seeds, 1 to `seeds`, so their sums compare like with like.
        for (int s = 1; s <= seeds; ++s) {
            RoundFigures f = Round(level, uint64_t(s));
            sum.stuck += f.stuck;
            sum.endedAt += f.endedAt;
        }
        return sum;
    }
};

// HARD bots look along their line of fire every 0.05 to 0.1 s, EASY ones every 0.3 to 0.4 s and miss openings.
TEST_F(KnifeShooterBotsTest, HardBotsCatchMoreOpeningsThanEasyOnes) {
    constexpr int kSeeds = 6;
    RoundFigures easy = Rounds(DL::EASY, kSeeds), hard = Rounds(DL::HARD, kSeeds);
    EXPECT_GT(hard.stuck, easy.stuck) << "easy " << easy.stuck << ", hard " << hard.stuck;
    // A round ends early once every shooter is out, so bots that find openings sooner also finish
    // sooner.
    EXPECT_LT(hard.endedAt, easy.endedAt) << "easy " << easy.endedAt << " s, hard " << hard.endedAt << " s";
}

// Shooters of two levels round one log, each level at two opposite corners.
class KnifeShooterLevelsTest : public KnifeShooterTest, public ::testing::WithParamInterface<LevelMatchup> {};

TEST_P(KnifeShooterLevelsTest, AHigherLevelSticksMoreKnives) {
    constexpr std::array<bool, 4> kSide{true, false, true, false};  // BLUE and YELLOW
    int higher = 0, lower = 0;
    // The levels change places on even seeds, so over eight rounds each plays four times from
    // either side.
    for (int seed = 1; seed <= 8; ++seed) {
        FreshBots(uint64_t(seed));
        scoreLists.clear();
        CreateInCountdown(GetParam().Levels(kSide, seed));
        for (int i = 0; i < 40 * 30 && scoreLists.empty(); ++i) Frames(1, 1.0f / 30);
        ASSERT_EQ(scoreLists.size(), 1u);
        // The conditional picks the total to add to. With seed 1 BLUE's knives go to `higher`,
        // with seed 2 to `lower`.
        for (P p : kAllPlayers) (GetParam().Higher(kSide, p, seed) ? higher : lower) += scoreLists[0].Get(p);
    }
    // Asks for a lead of more than 15 percent: against 30 knives the higher level needs 35. Each
    // level can stick at most 80, from eight rounds of two seats with five knives.
    EXPECT_GT(higher, lower * 1.15) << "higher " << higher << ", lower " << lower << " of " << 8 * 10;
}

// Compares neighbouring levels only, one step at a time.
INSTANTIATE_TEST_SUITE_P(Levels, KnifeShooterLevelsTest,
                         ::testing::Values(LevelMatchup{DL::MEDIUM, DL::EASY}, LevelMatchup{DL::HARD, DL::MEDIUM}));
