/*
 * Builds the whole pool scene in code: the table, the ball templates, the overlay and the game
 * component that ties them together. BuildPoolScene makes the overlay, zeroes the world's gravity
 * and instantiates BuildGame. That builds the table at once but only hands BuildRack and
 * BuildWhiteBall to the game as templates. The parts recognise one another by the tags, layers and
 * names given here: the aiming ray tests the tags PoolBall and PoolHole, and the white ball's
 * contact handler compares ball names. A string changed here must change there too.
 */
#include "games/pool/PoolScene.h"

#include <string>
#include <vector>

#include "games/common/TableOverlay.h"
#include "games/common/TablePieces.h"
#include "games/pool/CircleDraw.h"
#include "games/pool/PoolArt.h"
#include "games/pool/PoolDemoShooter.h"
#include "games/pool/PoolGameMaster.h"
#include "games/pool/ReflectRayBallDirection.h"
#include "games/scenekit/OwnScenePanels.h"
#include "panels/Icons.h"
#include "panels/PanelKit.h"
#include "platform/core/Scene.h"
#include "platform/draw/LineRenderer.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/base/SeatStyle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider.h"

namespace cp {

namespace {

// The cloth inside the cushions, from its centre.
constexpr Vec2 kHalf{6.2f, 3.1f};
constexpr float kDepth = 0.5f;        // cushions, from the cloth's edge to the rail
constexpr float kCornerMouth = 0.55f; // how far from a corner the cushions stop
constexpr float kSideMouth = 0.42f;   // half the middle pockets' mouth
constexpr float kSideJaw = 0.1f;      // the middle mouths narrow this much towards the rail
constexpr float kBallRadius = 0.24f;
constexpr float kBallMass = 0.2f;
constexpr float kHoleRadius = 0.5f;

// Used as bit positions too: LayerBit turns them into the aiming ray's mask.
enum Layer { BALL = 8, CUSHION = 9, HOLE = 10 };
// Back to front. Pockets lie over the cushions' ends, and shadows have a layer below the balls so
// that no ball is darkened by its neighbour's shadow.
enum DrawLayer { CLOTH = -10, CUSHIONS = -8, POCKETS = -7, SHADOWS = -5, GUIDE = -3, PULL = -2, BALLS = 0, RING = 1, AIM = 2 };

constexpr PhysicsMaterial kBallSurface{0.05f, 0.92f};
constexpr PhysicsMaterial kCushionSurface{0.2f, 0.8f};

// ---------------------------------------------------------------- the table

void AddCushion(Object& table, const std::string& name, std::vector<Vec2> outline) {
    Object* o = table.CreateChild(name);
    o->layer = CUSHION;
    o->tag = "Cushion";
    o->AddComponent<PolygonCollider>(outline)->SetMaterial(kCushionSurface);
    // The first two points are passed as the playing edge, so an outline has to start with them.
    TablePieces::Paint(*o, CUSHIONS, PoolArt::Cushion(outline, outline[0], outline[1]));
}

// Six cushions with angled jaws: the corner pockets open at 45 degrees, the middle ones straight on.
void BuildCushions(Object& table) {
    // The top left cushion, worked through: its playing edge runs from x = -5.65 to -0.42 at y =
    // 3.1, its back from -6.15 to -0.32 at y = 3.6. The corner end moves 0.5 in both x and y,
    // which gives the 45 degrees; the middle mouth narrows from 0.84 to 0.64 across.
    float hx = kHalf.x, hy = kHalf.y, d = kDepth, c = kCornerMouth, m = kSideMouth, j = kSideJaw;
    for (float s : {1.0f, -1.0f}) {
        // Long sides, the playing edge first; flipped for the bottom so the outline keeps its turn.
        auto side = [&](float x0, float x1, float back0, float back1) {
            std::vector<Vec2> top{{x0, hy}, {x1, hy}, {back1, hy + d}, {back0, hy + d}};
            // Mirroring y alone keeps the point order, so the playing edge still comes first.
            if (s < 0)
                for (Vec2& p : top) p.y = -p.y;
            return top;
        };
        std::string edge = s > 0 ? "Top" : "Bottom";
        AddCushion(table, edge + "LeftCushion", side(-hx + c, -m, -hx + c - d, -m + j));
        AddCushion(table, edge + "RightCushion", side(m, hx - c, m - j, hx - c + d));
        // A short side: the playing edge spans y from -2.55 to 2.55 and the back from -3.05 to
        // 3.05, the same 45 degree jaws as on the long sides.
        std::vector<Vec2> end{{s * hx, -hy + c}, {s * hx, hy - c}, {s * (hx + d), hy - c + d}, {s * (hx + d), -hy + c - d}};
        AddCushion(table, s > 0 ? "RightCushion" : "LeftCushion", end);
    }
    // The rail behind the pockets keeps every ball on the table.
    Vec2 outer = kHalf + Vec2{d, d};
    // Each wall is 0.5 thick and centred 0.25 beyond the cushions' backs, so its inner face is
    // flush with them: the top one sits at y = 3.85 and starts at 3.6. The extra 1 in length makes
    // neighbouring walls overlap at the corners, leaving no gap there.
    const std::pair<Vec2, Vec2> walls[] = {{{0, outer.y + 0.25f}, {2 * outer.x + 1, 0.5f}},
                                           {{0, -outer.y - 0.25f}, {2 * outer.x + 1, 0.5f}},
                                           {{outer.x + 0.25f, 0}, {0.5f, 2 * outer.y + 1}},
                                           {{-outer.x - 0.25f, 0}, {0.5f, 2 * outer.y + 1}}};
    for (auto [at, size] : walls) {
        Object* wall = table.CreateChild("Rail");
        wall->layer = CUSHION;
        // Tagged and layered like a cushion, so the aiming ray treats the rail as one.
        wall->tag = "Cushion";
        wall->SetLocalPosition(at);
        wall->AddComponent<BoxCollider>(size)->SetMaterial(kCushionSurface);
    }
}

void BuildPockets(Object& table) {
    // Pocket centres lie just outside the cloth, at (6.32, 3.22) for a corner and 3.38 up for a
    // middle one. With a radius of 0.5 a middle pocket's trigger reaches 0.22 onto the cloth.
    const Vec2 corner{kHalf.x + 0.12f, kHalf.y + 0.12f};
    const Vec2 holes[] = {{-corner.x, corner.y}, {0, kHalf.y + 0.28f}, {corner.x, corner.y},
                          {-corner.x, -corner.y}, {0, -kHalf.y - 0.28f}, {corner.x, -corner.y}};
    for (size_t i = 0; i < std::size(holes); ++i) {
        Object* hole = table.CreateChild("Hole" + std::to_string(i));
        hole->tag = "PoolHole";
        hole->layer = HOLE;
        hole->SetLocalPosition(holes[i]);
        // A trigger reports a ball without pushing it back.
        hole->AddComponent<CircleCollider>(kHoleRadius)->SetTrigger(true);
        // The middle holes are given a literal 0 for x, so the exact comparison picks them out and
        // draws them smaller.
        TablePieces::Paint(*hole, POCKETS, PoolArt::Pocket(holes[i].x == 0 ? 0.36f : 0.42f));
    }
}

void BuildTable(Object& root, PoolGameMaster& game) {
    Object* table = root.CreateChild("Table");
    TablePieces::Paint(*table, CLOTH, PoolArt::Table(kHalf, kDepth));
    BuildCushions(*table);
    BuildPockets(*table);
    // Halfway between the centre and each end, at x = -3.1 and 3.1.
    Object* left = table->CreateChild("BallStartPoint_LEFT");
    left->SetLocalPosition({-kHalf.x / 2, 0});
    Object* right = table->CreateChild("BallStartPoint_RIGHT");
    right->SetLocalPosition({kHalf.x / 2, 0});
    game.ballStartPoint_LEFT = left;
    game.ballStartPoint_RIGHT = right;
}

// ---------------------------------------------------------------- balls

void BuildBall(Object& o, const std::string& name, cp::Picture picture) {
    // The name is more than a label: WhtieBallController::OnCollisionEnter reports a contact only
    // for "red", "blue" and "black".
    o.name = name;
    o.tag = "PoolBall";
    o.layer = BALL;
    auto* body = o.AddComponent<Rigidbody>(BodyType::DYNAMIC);
    // The table is seen from above, so a ball must not fall across it; drag alone slows it between
    // contacts.
    body->SetGravityScale(0);
    body->SetLinearDrag(0.35f);
    body->SetAngularDrag(1);
    // Continuous collision keeps a fast shot from passing through a ball or a cushion between two
    // steps.
    body->SetBullet(true);
    body->SetMass(kBallMass);
    o.AddComponent<CircleCollider>(kBallRadius)->SetMaterial(kBallSurface);
    TablePieces::Paint(o, BALLS, std::move(picture));
    TablePieces::Paint(*o.CreateChild("shadow"), SHADOWS, PoolArt::BallShadow(kBallRadius));
    o.AddComponent<PoolBall>();
}

// Seven of each group and the black, the apex towards +x; the black in the
// middle of the third row, one of each group at the back corners.
void BuildRack(Object& root) {
    // One string per row from the apex back, one letter per ball: b is blue, r red and k black.
    // Row r must hold r + 1 letters, because the loop below reads exactly that many.
    const char* const rows[] = {"b", "rb", "bkr", "rbrb", "brrbr"};
    // A ball's diameter is 0.48; the extra 0.004 keeps neighbours from overlapping, which the
    // solver would push apart as soon as the rack appears.
    float step = 2 * kBallRadius + 0.004f;
    for (int r = 0; r < 5; ++r)
        for (int k = 0; k <= r; ++k) {
            char c = rows[r][k];
            Object* ball = root.CreateChild("Ball");
            // Rows are step times the height of an equilateral triangle apart, so touching rows
            // keep the same spacing as balls within a row. For r = 2 that is x = -0.838 with y at
            // -0.484, 0 and 0.484, which puts the black on the centre line.
            ball->SetLocalPosition({-float(r) * step * 0.8660254f, (float(k) - float(r) / 2) * step});
            if (c == 'k')
                BuildBall(*ball, "black", PoolArt::BlackBall(kBallRadius));
            else
                BuildBall(*ball, c == 'b' ? "blue" : "red", PoolArt::GroupBall(c == 'b' ? 0 : 1, kBallRadius));
        }
}

void BuildAimingGuide(Object& arrow, WhtieBallController& white, Rigidbody& body) {
    // A child of the arrow, so the guide is shown and hidden together with it.
    Object* guide = arrow.CreateChild("Guide");
    auto* line = guide->AddComponent<LineRenderer>();
    line->sortingLayer = GUIDE;
    line->width = 0.045f;
    line->color = Color::White().WithAlpha(0.65f);
    auto* ray = guide->AddComponent<ReflectRayBallDirection>();
    ray->ballRb = &body;
    ray->controller = &white;
    ray->lineRender = line;
    // The white ball is on the BALL layer as well; the ray avoids it by starting outside it.
    ray->layerMask = LayerBit(BALL) | LayerBit(CUSHION) | LayerBit(HOLE);
    Object* circle = guide->CreateChild("Circle");
    auto* ring = circle->AddComponent<LineRenderer>();
    ring->sortingLayer = AIM;
    ring->width = 0.035f;
    ring->loop = true;
    ring->color = Color::White().WithAlpha(0.85f);
    circle->AddComponent<CircleDraw>()->lineRenderer = ring;
    // Hidden until the ray first meets a ball.
    circle->SetActive(false);
    ray->circle = circle;
}

void BuildWhiteBall(Object& root) {
    BuildBall(root, "White Ball", PoolArt::WhiteBall(kBallRadius));
    auto* white = root.AddComponent<WhtieBallController>();
    // Seat 0 is blue and seat 1 red, matching the group numbers given to PoolArt::GroupBall.
    white->blueColor = SeatStyle::Of(0).color;
    white->redColor = SeatStyle::Of(1).color;

    Object* ring = root.CreateChild("ActiveCircle");
    TablePieces::Paint(*ring, RING, PoolArt::Ring());
    // Zero scale is the ring's hidden state: HideActiveCircleSprite does nothing at that size, and
    // showing it grows it from there.
    ring->SetLocalScale(0.0f);
    white->activeCircleSprite = ring;

    Object* arrow = root.CreateChild("ForceDirection");
    TablePieces::Paint(*arrow, AIM, PoolArt::AimArrow(kBallRadius));
    Object* bar = arrow->CreateChild("BackDirection");
    // Turns the bar's own y axis onto the arrow's x axis, which points along the pull. Stretching
    // the bar in y therefore lengthens it towards the finger.
    bar->SetLocalRotation(-90);
    TablePieces::Paint(*bar, PULL, PoolArt::PullBar());
    white->forceDirectionSprite = arrow;
    white->backDirectionSprite = bar;
    // Needs the body that BuildBall added above, so the ball has to be built first.
    BuildAimingGuide(*arrow, *white, *root.GetComponent<Rigidbody>());
    arrow->SetActive(false);
}

// ---------------------------------------------------------------- overlay

void BuildPlaying(Object* overlay, PoolGameMaster& game) {
    Object* panel = PanelKit::Layer(overlay, "Playing");
    panel->SetActive(false);
    game.playingPanelTrans = panel;
    struct Seat {
        int seat;
        Vec2 badge, label;
        float facing;
    };
    // BLUE at the bottom edge, RED across the table at the top, each read from its own side.
    for (Seat s : {Seat{0, {-620, -484}, {0, -484}, 0}, Seat{1, {620, 484}, {0, 484}, 180}}) {
        Label* score = TableOverlay::ScoreBadge(*panel, s.seat, s.badge, s.facing);
        Object* turn = OwnScenePanels::SeatBanner(panel, std::string(SeatStyle::Of(s.seat).name) + "YourTurn", s.seat,
                                                  {420, 104}, s.label, "YOUR TURN", s.facing);
        // Kept active but scaled to nothing, so the banner can be brought in by scaling it.
        turn->SetLocalScale(0.0f);
        (s.seat == 0 ? game.blueScoreText : game.redScoreText) = score;
        (s.seat == 0 ? game.blueYourTurnTrans : game.redYourTurnTrans) = turn;
    }
}

void BuildGame(Object& root, Object* overlay, const OwnSceneOptions& options) {
    root.name = "PoolGameMaster";
    auto* game = root.AddComponent<PoolGameMaster>();
    game->options = options;
    root.AddComponent<AudioManager>()->clips = {{"music", "music"},         {"click", "click"},
                                                {"whistle", "whistle"},     {"shoot", "shoot"},
                                                {"contact", "contact"},     {"drop", "drop"},
                                                {"small_clapping", "small_clapping"}, {"yeah_clapping", "yeah_clapping"}};
    BuildTable(root, *game);
    // These are stored, not run: no ball exists until the game makes one from a template.
    game->targetBallsPrefabTrans = BuildRack;
    game->whiteBallsPrefabTrans = BuildWhiteBall;
    BuildPlaying(overlay, *game);
    OwnScenePanels::Menus(overlay, *game, "Pool", Icons::EightBall(), {{"Play2P", "2 PLAYERS", &game->play2PButton}});
    if (options.demo) root.AddComponent<PoolDemoShooter>()->game = game;
}

}  // namespace

Object* BuildPoolScene(Scene& scene, const OwnSceneOptions& options) {
    Object* overlay = OwnScenePanels::Overlay(scene);
    scene.physics().SetGravity({});
    // The builder captures by reference, so it relies on being run before this function returns.
    scene.Instantiate([&](Object& root) { BuildGame(root, overlay, options); });
    return overlay;
}

OwnSceneInfo PoolSceneInfo() { return {"Pool8BallGame", BuildPoolScene}; }

CP_REGISTER_OWN_SCENE(Pool, PoolSceneInfo)

}  // namespace cp
