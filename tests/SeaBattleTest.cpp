/*
 * Plays the battleship scene as a person would, through button presses, taps and drags, and checks
 * placement, turns, scoring, the computer's moves and the demo. The fixture opens the scene with a
 * fixed random seed and stops at the home menu; its helpers then start a game, pick a cell and
 * fire at it. The clock is the simulated one, stepped by the tests, so the waits between input and
 * check are part of each scenario. The grid and gesture tests need no battleship scene and build
 * their own objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "OwnSceneFixture.h"
#include "games/battleship/BattleshipGameMaster.h"
#include "games/battleship/HandleDragAndTap.h"
#include "games/scenekit/OwnSceneDemo.h"

using namespace cp;

namespace {

using GS = BattleshipGameMaster::GameState;
using Mode = BattleshipGameMaster::PLAYER_MODE;

// GetWorldPosition gives a cell's lower left corner, so half a cell is added both ways. With cells
// of 0.75 and the origin at (-9, -3.75), cell (0, 0) has its centre at (-8.625, -3.375). Aiming at
// the centre keeps rounding from tipping a tap or a pivot into the next cell.
Vec2 CellCentre(const TGrid<GridObject>& g, int x, int y) {
    float half = g.GetCellSize() / 2;
    return g.GetWorldPosition(x, y) + Vec2{half, half};
}

// Puts a ship's pivot on a cell without any dragging, so neither snapping nor the push back from
// an edge comes into play. The margins are worked out last because they have to match the new
// position and rotation.
void Pose(Ship& ship, const TGrid<GridObject>& g, int x, int y, float rotation) {
    ship.object().SetPosition(CellCentre(g, x, y));
    ship.object().SetLocalRotation(rotation);
    ship.ReCalculateMargins();
}

// Reduces a list of cells to distinct coordinates: null entries are skipped and a cell listed
// twice counts once, so the size of the set is the number of different cells.
std::set<std::pair<int, int>> Cells(const std::vector<GridObject*>& list) {
    std::set<std::pair<int, int>> out;
    for (GridObject* c : list)
        if (c) out.insert({c->GetX(), c->GetY()});
    return out;
}

}  // namespace

// Holds the running game for the tests. The map helpers go through the game pointer, so they may
// be called only once SetUp has found the instance, and a test that opens the scene anew must
// fetch the pointer again.
class SeaBattleTest : public OwnSceneFixture {
protected:
    BattleshipGameMaster* game = nullptr;

    void SetUp() override {
        OwnSceneFixture::SetUp();
        // Seeded before the scene opens, so that random choices made while it is being built
        // repeat from run to run as well.
        engine.random().Seed(4);
        Open("SeaBattleGame");
        game = BattleshipGameMaster::Instance;
        ASSERT_NE(game, nullptr);
        Frames(30);  // the home menu has grown in
    }

    BattleMap& Blue() { return *game->blueBattleMap; }
    BattleMap& Red() { return *game->redBattleMap; }
    // On an unknown name the test is marked as failed but runs on with the first ship, since a
    // reference has to be returned. The map must therefore have at least one ship.
    Ship& ShipOf(BattleMap& map, const std::string& name) {
        for (auto& s : map.ships)
            if (s->object().name == name) return *s;
        ADD_FAILURE() << "no ship " << name;
        return *map.ships.front();
    }
    // The cells a map's ships cover, in ship order.
    std::vector<GridObject*> ShipCells(BattleMap& map) {
        std::vector<GridObject*> out;
        for (auto& s : map.ships)
            for (GridObject* c : s->GetShipPartsList()) out.push_back(c);
        return out;
    }
    // Finds the first sea cell not yet fired at, going up column 0, then column 1 and so on. Fired
    // cells are passed over, so a later call gives a fresh cell and a sure miss rather than a
    // repeat. Returns null when none is left, which Shoot reports as a failure.
    GridObject* SeaCell(BattleMap& map) {
        TGrid<GridObject>& g = map.GetGrid();
        for (int x = 0; x < g.GetWidth(); ++x)
            for (int y = 0; y < g.GetHeight(); ++y)
                if (GridObject* c = g.GetGridObject(x, y);
                    c->GetGridType() == GridObject::Type::SEA && c->GetGridStatus() == GridObject::Status::NORMAL)
                    return c;
        return nullptr;
    }
    // Counts marked cells, not shots: sinking a ship also marks the cells around it, so two shots
    // at a destroyer can give 12.
    int Fired(BattleMap& map) {
        int n = 0;
        TGrid<GridObject>& g = map.GetGrid();
        for (int x = 0; x < g.GetWidth(); ++x)
            for (int y = 0; y < g.GetHeight(); ++y)
                n += g.GetGridObject(x, y)->GetGridStatus() == GridObject::Status::FIRED ? 1 : 0;
        return n;
    }
    // Both fleets placed by hand, BLUE to fire first.
    void StartTwoPlayers() {
        // No ship is moved before the ready buttons are pressed, so both fleets fight from the
        // positions the scene gives them, and those have to pass the check at ready.
        Press(game->play2PButton);
        Frames(1);
        Press(game->blueFinishPlaceShipButton);
        Frames(1);
        Press(game->redFinishPlaceShipButton);
        Frames(1);
        ASSERT_EQ(game->gameState, GS::PLAYING);
    }
    // Against the computer, BLUE's first shot misses: the computer is about to fire.
    void StartAgainstTheComputerAndMiss() {
        Press(game->play1PButton);
        Frames(1);
        Press(game->blueFinishPlaceShipButton);
        // The battle starts only after the computer has finished its visible shuffling, which
        // takes a varying time; hence a wait with a limit of five seconds rather than a fixed
        // number of frames.
        ASSERT_TRUE(RunUntil([&] { return game->IsPlaying(); }, 5));
        Shoot(Red(), SeaCell(Red()));
        // Despite its name, prevTurn holds the side that fires next: BLUE after BLUE's hit, RED
        // after BLUE's miss. The fatal checks in this helper leave only the helper, so callers
        // wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(game->prevTurn, PLAYER::RED);
    }
    // A finger taps a cell of the map under fire; the result is in once the shot has resolved.
    void Shoot(BattleMap& map, GridObject* cell) {
        // The map passed in is the target, not the shooter's own: BLUE fires at Red() and RED at
        // Blue().
        ASSERT_NE(cell, nullptr);
        Tap(CellCentre(map.GetGrid(), cell->GetX(), cell->GetY()));
        // Waits out both stages of a shot, the delay before it fires and the one before its
        // result, plus 0.05 seconds of margin. Checked sooner, score and turn could still be the
        // old ones.
        Seconds(BattleMap::kFireDelay + BattleMap::kResultDelay + 0.05f);
    }
};

TEST(SeaBattleGrid, MapsWorldPointsToCellsAndKeepsToItsEdges) {
    // Ten by ten cells of 0.75 reach from (-9, -3.75) to (-1.5, 3.75). The factory stores x * 10 +
    // y in each cell, so a value tells which cell it was made for.
    TGrid<int> grid(10, 10, 0.75f, {-9, -3.75f}, [](TGrid<int>&, int x, int y) { return std::make_unique<int>(x * 10 + y); });
    struct Case {
        Vec2 point;
        int x, y;
        bool inside;
    };
    // Cell numbers round down, not towards zero: -9.01 is 0.013 cells left of the origin and gives
    // -1, where cutting off the fraction would give 0. For (-5.6, 0.1) the offsets 3.4 and 3.85
    // divided by 0.75 are 4.53 and 5.13, so the cell is (4, 5).
    const Case cases[] = {
        {{-9, -3.75f}, 0, 0, true},            // the origin is cell (0, 0)
        {{-9.01f, -3.75f}, -1, 0, false},      // just left of it
        {{-9, -3.76f}, 0, -1, false},          // just below it
        {{-1.5f, 3.75f}, 10, 10, true},        // the outer corner counts as inside
        {{-1.49f, 0}, 10, 5, false},
        {{-5.6f, 0.1f}, 4, 5, true},
    };
    for (const Case& c : cases) {
        int x, y;
        grid.GetXY(c.point, x, y);
        EXPECT_EQ(x, c.x) << c.point.x << "," << c.point.y;
        EXPECT_EQ(y, c.y) << c.point.x << "," << c.point.y;
        EXPECT_EQ(grid.isThisPointInsideGrid(c.point), c.inside) << c.point.x << "," << c.point.y;
        // Being inside and having a cell are different questions. The outer corner counts as
        // inside, yet it maps to (10, 10), past the last index 9, and the lookup there gives null.
        bool exists = x >= 0 && x < 10 && y >= 0 && y < 10;
        EXPECT_EQ(grid.GetGridObject(c.point) != nullptr, exists);
    }
    EXPECT_EQ(*grid.GetGridObject(3, 4), 34);  // filled column by column, each cell its own
    int changes = 0;
    Alive listener;
    grid.OnGridObjectChanged.Add(listener, [&](const TGrid<int>::OnGridObjectChangedEventArgs&) { ++changes; });
    // Column 10 is one past the end, and x = -9.5 in the next write maps to column -1. Neither may
    // raise the change event.
    grid.SetGridObject(10, 0, std::make_unique<int>(1));
    grid.SetGridObject({-9.5f, 0}, std::make_unique<int>(1));
    EXPECT_EQ(changes, 0) << "writes outside the grid are ignored";
    grid.SetGridObject(2, 2, std::make_unique<int>(7));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(*grid.GetGridObject(2, 2), 7);
}

// Poses the fleet in each stored layout in turn. Entry i of a layout belongs to ship i of the map,
// so the two lists have to keep the same order.
TEST_F(SeaBattleTest, EveryReadyMadeLayoutIsAValidFleetOnTheGrid) {
    const auto& layouts = Blue().autoPlacementHolder->mapShipDatas;
    ASSERT_GE(layouts.size(), 5u);
    for (size_t l = 0; l < layouts.size(); ++l) {
        for (size_t i = 0; i < Blue().ships.size(); ++i) {
            const auto& d = layouts[l].shipDatas[i];
            Pose(*Blue().ships[i], Blue().GetGrid(), d.X, d.Y, float(d.rotation));
        }
        EXPECT_FALSE(Blue().IsErrorPlacementOfShips()) << "layout " << l;
        std::vector<GridObject*> cells = ShipCells(Blue());
        // The lengths add up as 5 + 4 + 3 + 3 + 2 = 17. Null parts are counted too, so the next
        // check is the one that catches a ship leaving the grid.
        EXPECT_EQ(cells.size(), 17u);
        EXPECT_TRUE(std::none_of(cells.begin(), cells.end(), [](GridObject* c) { return c == nullptr; }))
            << "layout " << l << " leaves the grid";
    }
}

// Checks the rule on one pair of ships. Each case is asked both ways round, since the answer must
// not depend on which ship comes first.
TEST_F(SeaBattleTest, ShipsMayNeitherOverlapNorTouchNotEvenAtACorner) {
    Press(game->play1PButton);
    Frames(1);
    TGrid<GridObject>& g = Blue().GetGrid();
    Ship& destroyer = ShipOf(Blue(), "Destroyer");  // two cells along +x from its pivot
    Ship& submarine = ShipOf(Blue(), "Submarine");  // three cells centred on its pivot
    struct Case {
        const char* what;
        int x, y;
        bool conflict;
    };
    // The destroyer lies on (2, 2) and (3, 2); the submarine is placed unturned around (x, y).
    const Case cases[] = {{"corner to corner", 5, 3, true},   {"one empty column between", 6, 2, false},
                          {"side by side", 5, 2, true},        {"on top of it", 3, 3, true},
                          {"one empty row between", 3, 4, false}, {"far away", 7, 8, false}};
    for (const Case& c : cases) {
        Pose(destroyer, g, 2, 2, 0);
        Pose(submarine, g, c.x, c.y, 0);
        EXPECT_EQ(Blue().HasErrorBetweenTwoShip(destroyer, submarine), c.conflict) << c.what;
        EXPECT_EQ(Blue().HasErrorBetweenTwoShip(submarine, destroyer), c.conflict) << c.what << " (other way)";
    }
}

// A tap turns the ship by 90 degrees and then moves it inwards by as many cells as have parts
// outside. The rotation in each case is the one before the tap.
TEST_F(SeaBattleTest, TurningAShipAtAnEdgePushesItBackByThePartsThatLeft) {
    Press(game->play1PButton);
    Frames(1);
    TGrid<GridObject>& g = Blue().GetGrid();
    struct Case {
        const char* ship;
        int x, y;
        float rotation;
        int endX, endY;
    };
    // The first carrier is turned from 90 to 180 at column 0 and covers columns -2 to 2; two parts
    // are out, so its pivot moves to column 2. The battleship has one part before its pivot and
    // two after it, so turned to 180 it covers -2 to 1 and also moves by two.
    const Case cases[] = {
        {"Carrier", 0, 5, 90, 2, 5},      // two parts would stick out on the left
        {"Carrier", 9, 5, 270, 7, 5},     // two on the right
        {"Carrier", 5, 9, 0, 5, 7},       // two above
        {"Carrier", 5, 0, 180, 5, 2},     // two below
        {"Battleship", 0, 5, 90, 2, 5},   // length four, pivot on its second part
        {"Destroyer", 4, 4, 0, 4, 4},     // room to turn: stays
    };
    for (const Case& c : cases) {
        for (auto& s : Blue().ships) Pose(*s, g, 0, 0, 0);  // out of the way... they may overlap, no matter
        Ship& ship = ShipOf(Blue(), c.ship);
        Pose(ship, g, c.x, c.y, c.rotation);
        ship.HandleTap();
        int x, y;
        g.GetXY(ship.object().Position(), x, y);
        EXPECT_EQ(x, c.endX) << c.ship << " from " << c.x << "," << c.y;
        EXPECT_EQ(y, c.endY) << c.ship << " from " << c.x << "," << c.y;
        // The angle wraps round: 270 plus a quarter turn reads 0, not 360.
        EXPECT_FLOAT_EQ(ship.object().LocalRotation(), std::fmod(c.rotation + 90, 360.0f));
        for (GridObject* part : ship.GetShipPartsList()) EXPECT_NE(part, nullptr) << c.ship << " left the grid";
    }
}

// Runs one ship through a short drag, a drag far outside and a tap, each starting from where the
// last one left it.
TEST_F(SeaBattleTest, AFingerDragsAShipInsideTheGridSnapsItAndATapTurnsIt) {
    Press(game->play1PButton);
    Frames(1);
    TGrid<GridObject>& g = Blue().GetGrid();
    Ship& cruiser = ShipOf(Blue(), "Cruiser");
    Pose(cruiser, g, 4, 4, 0);
    Vec2 start = CellCentre(g, 4, 4);
    // Let go between cells: the pivot lands on the centre of the cell under it.
    Down(start);
    EXPECT_TRUE(cruiser.isDragged);
    // The centre of cell (4, 4) lies 3.375 from the grid's origin on both axes. With cells of 0.75
    // the move gives 4.475 / 0.75 = 5.97 and 3.675 / 0.75 = 4.9, so the pivot is over cell (5, 4),
    // although column 6 is almost reached.
    Move(start + Vec2{1.1f, 0.3f});
    Up(start + Vec2{1.1f, 0.3f});
    EXPECT_FALSE(cruiser.isDragged);
    Vec2 snapped = cruiser.object().Position();
    EXPECT_NEAR(snapped.x, CellCentre(g, 5, 4).x, 1e-4f);
    EXPECT_NEAR(snapped.y, CellCentre(g, 4, 4).y, 1e-4f);
    // Dragged far beyond the grid, the whole ship stays on it.
    Down(snapped);
    Move(snapped + Vec2{20, -20});
    Up(snapped + Vec2{20, -20});
    for (GridObject* part : cruiser.GetShipPartsList()) EXPECT_NE(part, nullptr);
    int x, y;
    g.GetXY(cruiser.object().Position(), x, y);
    // The pivot stops at column 8 because the unturned cruiser has one more part to its right,
    // which takes column 9. Lying flat, it can go all the way down to row 0.
    EXPECT_EQ(x, 8);
    EXPECT_EQ(y, 0);
    // A quick touch without moving turns it a quarter.
    Tap(cruiser.object().Position());
    EXPECT_FLOAT_EQ(cruiser.object().LocalRotation(), 90);
}

// Follows a refusal through to its repair: the error sound, the red tint and the panel that stays,
// then a ready-made layout that is accepted and clears the tint.
TEST_F(SeaBattleTest, AFleetWithTouchingShipsIsRefusedAtReady) {
    Press(game->play2PButton);
    Frames(1);
    TGrid<GridObject>& g = Blue().GetGrid();
    Pose(ShipOf(Blue(), "Destroyer"), g, 2, 2, 0);
    Pose(ShipOf(Blue(), "Submarine"), g, 5, 3, 0);  // corner to corner
    Press(game->blueFinishPlaceShipButton);
    Frames(1);
    EXPECT_EQ(Count("wrongFire"), 1);
    EXPECT_TRUE(game->IsShown(game->bluePlaceShipPanel)) << "BLUE stays in placement";
    auto tint = [](Ship& s) { return s.Sprite()->GetComponent<ShapeRenderer>()->color; };
    EXPECT_EQ(tint(ShipOf(Blue(), "Destroyer")), Color(1, 0, 0, 1));
    Press(game->blueAutoPlaceButton);
    Frames(1);
    Press(game->blueFinishPlaceShipButton);
    Frames(1);
    EXPECT_TRUE(game->IsShown(game->redPlaceShipPanel)) << "a ready-made fleet is accepted";
    EXPECT_FALSE(game->IsShown(game->computerPlacingTrans)) << "RED places by hand in a game of two";
    EXPECT_EQ(tint(ShipOf(Blue(), "Destroyer")), Color::White());
}

// Takes one game through the three outcomes of a shot in order. The repeat needs the cell already
// hit, and the miss comes last because it hands the turn to RED.
TEST_F(SeaBattleTest, AHitOrARepeatFiresAgainAndAMissPassesTheTurn) {
    StartTwoPlayers();
    GridObject* shipCell = ShipCells(Red()).front();
    Shoot(Red(), shipCell);
    EXPECT_EQ(game->playerScoreList.Get(PLAYER::BLUE), 1);
    EXPECT_EQ(game->prevTurn, PLAYER::BLUE) << "a hit keeps the turn";
    // SELECTED marks the map under fire, so during BLUE's turn it is RED's map, and after the miss
    // the two maps swap states.
    EXPECT_EQ(Red().state, BattleMap::State::SELECTED);
    Shoot(Red(), shipCell);
    Seconds(0.3f);
    EXPECT_EQ(Count("wrongFire"), 1);
    EXPECT_EQ(game->playerScoreList.Get(PLAYER::BLUE), 1) << "a repeat scores nothing";
    EXPECT_EQ(game->prevTurn, PLAYER::BLUE) << "and keeps the turn";
    Shoot(Red(), SeaCell(Red()));
    EXPECT_EQ(game->prevTurn, PLAYER::RED) << "a miss passes the turn";
    EXPECT_EQ(Blue().state, BattleMap::State::SELECTED);
    EXPECT_EQ(Red().state, BattleMap::State::IDLE);
    EXPECT_FALSE(Blue().isFireByAI);
}

TEST_F(SeaBattleTest, SinkingAShipRevealsItAndMarksEveryFreeCellAroundIt) {
    Press(game->play2PButton);
    Press(game->blueFinishPlaceShipButton);
    Ship& destroyer = ShipOf(Red(), "Destroyer");
    // RED's destroyer is moved before RED's ready button is pressed, while placement is still
    // open. On (5, 1) and (6, 1) its surroundings span columns 4 to 7 and rows 0 to 2, 4 * 3 = 12
    // cells, none of them cut off by an edge.
    Pose(destroyer, Red().GetGrid(), 5, 1, 0);  // clear of the edges and of the others
    Press(game->redFinishPlaceShipButton);
    ASSERT_TRUE(game->IsPlaying());
    std::vector<GridObject*> parts = destroyer.GetShipPartsList();
    for (GridObject* part : parts) Shoot(Red(), part);
    EXPECT_TRUE(destroyer.IsDestroyed());
    EXPECT_TRUE(destroyer.object().ActiveSelf()) << "a sunk ship is shown";
    EXPECT_EQ(device().vibrations.size(), 1u);
    std::set<std::pair<int, int>> ring = Cells(destroyer.GetNeighbourAndShipPartsList());
    EXPECT_EQ(ring.size(), 12u) << "two cells and the ten around them, corners included";
    for (GridObject* cell : destroyer.GetNeighbourAndShipPartsList())
        EXPECT_EQ(cell->GetGridStatus(), GridObject::Status::FIRED) << cell->GetX() << "," << cell->GetY();
    // Two shots account for the two ship cells; the other ten were marked by the sinking. Those
    // ten score nothing, so BLUE has 2 points and not 12.
    EXPECT_EQ(Fired(Red()), 12);
    EXPECT_EQ(game->playerScoreList.Get(PLAYER::BLUE), 2);
}

// Changing a cell only notes that the markers are out of date; the drawing is done in the next
// frame, once for however many cells changed. Frames without a change redraw nothing.
TEST_F(SeaBattleTest, SeveralCellsChangedInOneFrameRedrawTheMarkersOnceAndAResetClearsThem) {
    StartTwoPlayers();
    GridVisual& visual = *Red().gridVisual;
    int before = visual.Redraws();
    for (int x = 0; x < 4; ++x) Red().GetGrid().GetGridObject(x, 0)->Fire();
    EXPECT_EQ(visual.Redraws(), before);
    Frames(1);
    EXPECT_EQ(visual.Redraws(), before + 1);
    Frames(3);
    EXPECT_EQ(visual.Redraws(), before + 1);
    auto shown = [&] {
        return std::count_if(visual.visualNodeList.begin(), visual.visualNodeList.end(),
                             [](const Handle<ShapeRenderer>& m) { return m->object().ActiveSelf(); });
    };
    EXPECT_EQ(shown(), 4);
    // Moves the ships away from their default places first, so the position checks below prove
    // that Reset puts them back.
    Red().AutoPlaceShip();
    Red().Reset();
    Frames(2);
    EXPECT_EQ(shown(), 0);
    for (auto& s : Red().ships) {
        EXPECT_NEAR(s->object().Position().x, s->defaultPosition.x, 1e-5f);
        EXPECT_NEAR(s->object().Position().y, s->defaultPosition.y, 1e-5f);
        EXPECT_EQ(s->Sprite()->GetComponent<ShapeRenderer>()->color, Color::White());
    }
}

// Counts the computer's shuffles by their click sounds over six seeds, since the number is drawn
// at random. Each round ends at the home menu, where the next one can press play again.
TEST_F(SeaBattleTest, TheComputerShufflesItsFleetFiveToNineTimesThenTwiceUnseen) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        engine.random().Seed(seed);
        Press(game->play1PButton);
        Frames(1);
        // Read after the play button, so its click is left out. With five shuffles the count rises
        // by 7, and taking away the 2 clicks named below leaves 5.
        int clicksBefore = Count("click");
        Press(game->blueFinishPlaceShipButton);
        EXPECT_FALSE(game->redAutoPlaceButton->object().ActiveInHierarchy()) << "the computer's buttons are not offered";
        EXPECT_TRUE(game->IsShown(game->computerPlacingTrans)) << "but a word that it is placing";
        ASSERT_TRUE(RunUntil([&] { return game->IsPlaying(); }, 5));
        int shuffles = Count("click") - clicksBefore - 2;  // BLUE's ready, and the unseen pair's one click
        EXPECT_GE(shuffles, 5) << "seed " << seed;
        EXPECT_LE(shuffles, 9) << "seed " << seed;
        EXPECT_FALSE(Red().IsErrorPlacementOfShips());
        Press(game->pauseButton);
        Press(game->menuButton_Pausing);
        Frames(1);
    }
}

// On a shared screen a person can still touch the map the computer is about to fire at; such
// touches must not count as its shot.
TEST_F(SeaBattleTest, AgainstTheComputerTouchesOnBlueSeaAreIgnoredInRedsTurn) {
    ASSERT_NO_FATAL_FAILURE(StartAgainstTheComputerAndMiss());
    EXPECT_TRUE(Blue().isFireByAI);
    Tap(CellCentre(Blue().GetGrid(), 0, 0));
    Tap(CellCentre(Blue().GetGrid(), 5, 5));
    Seconds(0.7f);  // the computer thinks for at least a second
    EXPECT_EQ(Fired(Blue()), 0) << "a person's touch fired on RED's behalf";
    ASSERT_TRUE(RunUntil([&] { return Fired(Blue()) > 0; }, 4)) << "the computer fires by itself";
}

// Leaving or restarting a game while the computer is about to shoot drops
// the shot: the new placement sees no shot, no turn change and no aim.
TEST_F(SeaBattleTest, LeavingDuringTheComputersTurnDropsItsShot) {
    enum class Way { REPLAY, MENU_AND_PLAY_AGAIN };
    for (Way way : {Way::REPLAY, Way::MENU_AND_PLAY_AGAIN}) {
        ASSERT_NO_FATAL_FAILURE(StartAgainstTheComputerAndMiss());
        // Half a second is less than the second the computer thinks at least, so the pause falls
        // while its shot is still pending.
        Seconds(0.5f);
        Press(game->pauseButton);
        Frames(10);
        EXPECT_EQ(scene().clock().timeScale, 0);
        if (way == Way::REPLAY) {
            Press(game->replayButton_Pausing);
        } else {
            Press(game->menuButton_Pausing);
            Frames(5);
            EXPECT_TRUE(game->IsShown(game->homeMenuPanelTrans));
            Press(game->play1PButton);
        }
        // Counted after the new placement has begun. Hit and miss sounds are added together, so
        // the old shot would show whichever way it ended.
        int explosions = Count("smallExplosion") + Count("wrongTargetFire");
        // The aiming bar could appear and vanish again, so it is checked after each of the 360
        // frames and not just at the end.
        for (int i = 0; i < 6 * 60; ++i) {
            Frames(1);
            ASSERT_FALSE(Blue().verticalBar->ActiveSelf()) << "the old shot aims at the new placement";
        }
        EXPECT_EQ(scene().clock().timeScale, 1);
        EXPECT_EQ(game->gameState, GS::PREPARE);
        // The miss left the turn with RED, and a new placement does not touch it. It goes back to
        // BLUE when the next battle starts, as checked further down.
        EXPECT_EQ(game->prevTurn, PLAYER::RED) << "nothing changed the turn";
        EXPECT_EQ(Fired(Blue()), 0);
        EXPECT_EQ(Count("smallExplosion") + Count("wrongTargetFire"), explosions);
        EXPECT_EQ(Blue().state, BattleMap::State::SELECTED);
        for (auto& s : Blue().ships) EXPECT_TRUE(s->canMove) << "ships locked during placement";
        Press(game->blueAutoPlaceButton);
        Press(game->blueFinishPlaceShipButton);
        ASSERT_TRUE(RunUntil([&] { return game->IsPlaying(); }, 5)) << "the new game goes on";
        EXPECT_EQ(game->prevTurn, PLAYER::BLUE);
        Press(game->pauseButton);
        Press(game->menuButton_Pausing);
        Frames(1);
    }
}

// Placing is part of the game: its pause button leads home, also while the
// computer is still shuffling its fleet, and nothing of it follows there.
TEST_F(SeaBattleTest, APlacementCanBeLeftThroughThePausingMenuWhileTheComputerShuffles) {
    Press(game->play1PButton);
    Frames(1);
    EXPECT_TRUE(game->IsShown(game->pauseControlPanelTrans));
    Press(game->blueFinishPlaceShipButton);
    Seconds(0.3f);  // a shuffle or two in
    ASSERT_EQ(game->gameState, GS::PREPARE);
    Press(game->pauseButton);
    EXPECT_EQ(scene().clock().timeScale, 0);
    Press(game->menuButton_Pausing);
    // Read after the menu button, so that its own click is not taken for a shuffle.
    int clicks = Count("click");
    // Five seconds is the limit the other tests allow for the computer to finish placing, so a
    // placement still running would have started the battle by now.
    Seconds(5);
    EXPECT_TRUE(game->IsShown(game->homeMenuPanelTrans));
    EXPECT_EQ(game->gameState, GS::END_ROUND) << "the computer's placement went on to start the battle";
    EXPECT_EQ(Count("click"), clicks) << "the computer shuffled on behind the menu";
    EXPECT_FALSE(Red().gridSprite->ActiveSelf());
    EXPECT_FALSE(game->IsShown(game->placeShipPanelTrans));
}

// Plays a whole match to an uneven score. RED gets one hit in, so the result line and the end
// panel must show both sides' points and not just the winner's.
TEST_F(SeaBattleTest, SinkingTheLastShipWinsAndTheEndPanelFollowsFiveSecondsLater) {
    StartTwoPlayers();
    Shoot(Red(), SeaCell(Red()));  // BLUE misses
    Shoot(Blue(), ShipCells(Blue()).front());  // RED hits
    Shoot(Blue(), SeaCell(Blue()));  // and misses
    // A hit keeps the turn, so BLUE can fire at the remaining ship cells one after another without
    // RED coming in between. The 17 hits bring one point each.
    for (GridObject* cell : ShipCells(Red()))
        if (cell->GetGridStatus() == GridObject::Status::NORMAL) Shoot(Red(), cell);
    EXPECT_EQ(game->gameState, GS::END_ROUND);
    EXPECT_EQ(game->playerScoreList.Get(PLAYER::BLUE), 17);
    EXPECT_TRUE(game->IsShown(game->blueWinnerTextTrans));
    EXPECT_FALSE(game->IsShown(game->redWinnerTextTrans));
    EXPECT_FALSE(game->IsShown(game->pauseControlPanelTrans));
    ASSERT_EQ(ResultLines("SeaBattleGame"), 1);
    EXPECT_EQ(game->LastResult(), "SeaBattleGame => winner BLUE 17-1");
    EXPECT_EQ(device().vibrations.size(), 6u) << "five ships sunk, and the end";
    // The two waits, 4.8 seconds and then 0.4 more, lie on either side of the five-second delay.
    Seconds(4.8f);
    EXPECT_FALSE(game->IsShown(game->endMatchPanelTrans));
    Seconds(0.4f);
    EXPECT_TRUE(game->IsShown(game->endMatchPanelTrans));
    EXPECT_EQ(game->endMatchResultText->text, "BLUE wins  17 : 1");
    Press(game->replayButton_EndMatch);
    Frames(1);
    EXPECT_EQ(game->gameState, GS::PREPARE);
    EXPECT_EQ(game->playMode, Mode::TWO_PLAYER) << "replay keeps the mode";
    EXPECT_TRUE(game->IsShown(game->bluePlaceShipPanel));
}

TEST(SeaBattleGesture, ALetGoIsATapOnlyWhenShortAndStill) {
    struct Case {
        float held;
        Vec2 moved;
        bool raised, isTap;
    };
    const Case cases[] = {{0.1f, {}, true, true}, {0.19f, {}, true, true}, {0.25f, {}, true, false},
                          {0.1f, {0.3f, 0}, true, false}, {0.5f, {0, 0.5f}, true, false}};
    for (const Case& c : cases) {
        StandardEngine engine;
        engine.RegisterScene("s", [](Scene&) {});
        engine.LoadScene("s");
        Object* o = engine.scene().CreateObject("ship");
        auto* gesture = o->AddComponent<HandleDragAndTap>();
        std::vector<bool> heard;
        Alive listener;
        gesture->OnShipTouch.Add(listener, [&](const HandleDragAndTap::OnTouchEventArgs& e) { heard.push_back(e.isTap); });
        gesture->HandleSelect();
        // Holds the ship in steps of 0.01 seconds. The added 0.5 rounds to the nearest step, as a
        // product like 0.19 * 100 may come out just under 19 and would be cut to 18.
        for (int i = 0; i < int(c.held * 100 + 0.5f); ++i) engine.Tick(0.01f);
        o->SetPosition(c.moved);
        gesture->HandleDeselect();
        for (int i = 0; i < 5; ++i) engine.Tick(0.01f);
        ASSERT_EQ(heard.size(), c.raised ? 1u : 0u) << c.held;
        if (c.raised) {
            EXPECT_EQ(heard[0], c.isTap) << c.held << " moved " << c.moved.x;
        }
    }
}

TEST_F(SeaBattleTest, TheDemoPlaysAWholeGameAndGoesBackToGameWithNothingLeftBehind) {
    // Drops the scene that SetUp opened and builds a fresh one with the demo switched on. The base
    // SetUp is called by its full name because the one in this class would open the scene without
    // the demo.
    TearDown();
    OwnSceneFixture::SetUp();
    Open("SeaBattleGame", true);
    game = BattleshipGameMaster::Instance;
    // Long enough at the home menu afterwards to see what the game left.
    game->GetComponent<OwnSceneDemo>()->pressDelay = 5;
    Seconds(0.4f);  // grown in, not yet pressed
    ASSERT_EQ(game->GamesEnded(), 0);
    Counts atHome = Measure();

    ASSERT_TRUE(RunUntil([&] { return game->GamesEnded() == 1 && game->IsShown(game->homeMenuPanelTrans); }, 3000));
    Seconds(3);
    // The counts after a whole game must equal those taken before it; anything the game created
    // and did not remove would show as a difference.
    EXPECT_EQ(Measure(), atHome);
    ASSERT_TRUE(RunUntil([&] { return scene().name() == "Game"; }, 10));
    EXPECT_EQ(scenesAsked, std::vector<std::string>{"Game"});
    EXPECT_EQ(ResultLines("SeaBattleGame"), 1);
}
