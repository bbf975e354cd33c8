/*
 * Builds the pinball table, its ball and its goal effect from the measurements below, and
 * registers the game. Corner pieces are laid out for the top right and carried to the other
 * corners by a pair of signs. The finished flippers, detectors, extra bumpers and marker are
 * stored in PinBallGameMaster, which works them during play. Several object names are a contract
 * with the components that look them up, so they cannot be changed here alone.
 */
#include "games/pinball/PinBallTemplate.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "games/common/TableOverlay.h"
#include "games/common/TablePieces.h"
#include "games/pinball/Ball_PinBall.h"
#include "games/pinball/BallDetector.h"
#include "games/pinball/Bouncy_PinBall.h"
#include "games/pinball/Flipper.h"
#include "games/pinball/PinBallGameMaster.h"
#include "match/GameRegistry.h"
#include "panels/IconKit.h"
#include "platform/core/Object.h"
#include "platform/draw/ParticleBurst.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/Rigidbody.h"
#include "services/AudioManager.h"
#include "services/AutoDestroy.h"

namespace cp {

namespace {

using FT = Flipper::TYPE;
using BD = PinBallGameMaster::BALL_DETECTOR;

// The table, in world units from its centre; the right end is drawn here and mirrored for the left.
constexpr float kHalfL = 6.4f;  // inside of the end walls
constexpr float kHalfH = 3.9f;
constexpr float kRim = 0.3f;
constexpr float kLaneTop = 3.6f;  // where a lane leaves the long wall, sloping down to its flipper
constexpr Vec2 kPivot{5.15f, 1.5f};
constexpr float kMouth = 0.8f;  // half the goal's opening
constexpr float kPocket = 0.7f;
constexpr float kPocketWall = 0.2f;

// Flippers: a tapered bar from a round pivot, resting 35 degrees below level
// and swinging 60 degrees up, fast enough to send the ball back over the middle.
constexpr float kFlipperLength = 1.3f;
constexpr float kPivotRadius = 0.2f;
constexpr float kTipRadius = 0.1f;
// Level means parallel to the end walls, and below means towards the goal. The tip's centre hangs
// 1.3 * sin 55 = 1.065 from the pivot's y of 1.5, at 0.435; less the tip radius, the gap between
// both tips is 2 * 0.335 = 0.67, just enough for the 0.5 wide ball.
constexpr float kRestDrop = 35;
constexpr float kSwing = 60;
// At this speed the 60 degree swing takes about 0.055 s and the tip moves at about 25 units a
// second, below the ball's maxSpeed of 35.
constexpr float kFlipSpeed = 1100;  // degrees per second

constexpr float kBallRadius = 0.25f;
constexpr float kBallMass = 0.1f;

constexpr PhysicsMaterial kWallSurface{0.1f, 0.45f};
constexpr PhysicsMaterial kFlipperSurface{0.3f, 0.2f};
constexpr PhysicsMaterial kBallSurface{0.1f, 0.3f};
constexpr PhysicsMaterial kBumperSurface{0.05f, 1.25f, 0.2f};

enum Layer { FLOOR = -10, MARKINGS = -9, WALLS = 0, BUMPERS = 1, FLIPPERS = 2, BALL = 3 };

const Color kWall = Color::Hex(0x4A5488);
const Color kWallEdge = Color::Hex(0xC9D6FF, 0.6f);
const Color kMarking = Color::White().WithAlpha(0.09f);
const Color kIdleFlipper = Color::Hex(0x8A93C0);

struct Bumper {
    Vec2 at;
    float radius;
};
// Per half; the extra two stand on the middle line.
const Bumper kBumpers[] = {{{3.0f, 0}, 0.45f}, {{1.7f, 2.2f}, 0.35f}, {{1.7f, -2.2f}, 0.35f}};
// Needs one entry for each slot of the game's `bouncies`: the build loop counts by that array and
// would read past the end of a shorter list.
const Bumper kExtraBumpers[] = {{{0, 2.2f}, 0.4f}, {{0, -2.2f}, 0.4f}};

// What the bots watch: where the ball comes from towards a flipper (the top one; mirrored for the others).
constexpr Vec2 kDetectorCentre{5.2f, 0.8f};
// Covers x 4.5 to 5.9 and y 0.2 to 1.4. The mirrored box begins at y -0.2, so a ball of radius
// 0.25 rolling down the very middle touches both.
constexpr Vec2 kDetectorSize{1.4f, 1.2f};

struct FlipperSpot {
    FT type;
    BD detector;
    float sx, sy;  // the end (+1 right) and the side (+1 top)
};
const FlipperSpot kFlippers[] = {
    {FT::TOP_LEFT, BD::TOP_LEFT, -1, 1},
    {FT::TOP_RIGHT, BD::TOP_RIGHT, 1, 1},
    {FT::BOTTOM_LEFT, BD::BOTTOM_LEFT, -1, -1},
    {FT::BOTTOM_RIGHT, BD::BOTTOM_RIGHT, 1, -1},
};

Vec2 Mirror(Vec2 v, float sx, float sy) { return {v.x * sx, v.y * sy}; }

// Two negative signs make a half turn, which keeps the winding; a single one flips it, so the
// points are reversed and the collider gets the winding as drawn.
std::vector<Vec2> Mirror(std::vector<Vec2> outline, float sx, float sy) {
    for (Vec2& v : outline) v = Mirror(v, sx, sy);
    // A mirror turns the outline's winding around once.
    if (sx * sy < 0) std::reverse(outline.begin(), outline.end());
    return outline;
}

// The piece sits at the table's centre, so outlines are given in table coordinates; collider and
// picture share one outline and cannot drift apart.
void Solid(Object& root, const std::string& name, const std::vector<Vec2>& outline) {
    Object* o = TablePieces::Place(root, name, {});
    o->AddComponent<PolygonCollider>(outline)->SetMaterial(kWallSurface);
    TablePieces::Paint(*o, WALLS, Picture{Shape::Polygon(outline, kWall).Outline(kWallEdge, 0.04f)});
}

Shape Chevron(Vec2 at, float towards, Color c) {
    return Shape::Polygon({{-0.2f, 0.35f}, {0.15f, 0}, {-0.2f, -0.35f}, {-0.05f, -0.35f}, {0.3f, 0}, {-0.05f, 0.35f}},
                          c)
        .At(at, towards);
}

void BuildFloor(Object& root) {
    Vec2 field{2 * kHalfL, 2 * kHalfH};
    Object* floor = TablePieces::Place(root, "Table", {});
    Picture table{Shape::RoundedRect(field + Vec2{2 * kRim + 0.4f, 2 * kRim + 0.4f}, 0.5f, Color::Hex(0x1B2040))};
    TablePieces::AddSplitField(table, {kHalfL, kHalfH}, int(PLAYER::RED), int(PLAYER::BLUE), 0.08f);
    TablePieces::Paint(*floor, FLOOR, std::move(table));
    // The middle line, and arrows down each half towards the end it drains to.
    Picture marks{};
    // Thirteen dashes, 0.6 apart, run from y -3.6 to 3.6, even about the centre.
    for (int i = 0; i < 13; ++i)
        marks.shapes.push_back(Shape::Rect({0.06f, 0.35f}, kMarking).At({0, -kHalfH + 0.3f + 0.6f * float(i)}));
    for (float sx : {-1.0f, 1.0f})
        for (float x : {1.0f, 2.0f})
            marks.shapes.push_back(Chevron({sx * x, 0}, sx > 0 ? 0 : 180, kMarking));
    TablePieces::Paint(*TablePieces::Place(root, "Markings", {}), MARKINGS, std::move(marks));
}

// The long walls, and at each corner the block a lane slopes down from to its flipper's pivot, behind which
// the drain runs to the goal's mouth.
void BuildWalls(Object& root) {
    const float outer = kHalfL + kRim;
    for (float sy : {-1.0f, 1.0f})
        Solid(root, "Wall",
              Mirror({{-outer, kHalfH}, {outer, kHalfH}, {outer, kHalfH + kRim}, {-outer, kHalfH + kRim}}, 1, sy));
    // Around the top right pivot on the side away from its flipper, clear of it.
    Vec2 along = Vec2::FromAngle(-90 + kRestDrop);
    Vec2 front{along.y, -along.x};  // the flipper's face towards the middle
    const float clear = kPivotRadius + 0.05f;
    // `over` lies at twice the clearance because the straight edges beside it cut the corner: they
    // pass 0.224 from the pivot, outside its 0.2 radius, where a single clearance would give 0.177
    // and run into the flipper. The lane ends near (4.95, 1.36); the drain starts at `back`, near
    // (5.36, 1.64), and slopes to the mouth.
    Vec2 laneEnd = kPivot + front * clear, over = kPivot - along * 2 * clear, back = kPivot - front * clear;
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            Solid(root, "Corner",
                  Mirror({{kLaneTop, kHalfH}, laneEnd, over, back, {kHalfL, kMouth}, {outer, kMouth}, {outer, kHalfH}}, sx,
                         sy));
}

// `name` has to be GoalLeft or GoalRight, the two that Ball_PinBall looks for.
void BuildGoal(Object& root, float sx, const char* name) {
    const float back = kHalfL + kRim + kPocket;
    for (float sy : {-1.0f, 1.0f})
        Solid(root, "GoalWall",
              Mirror({{kHalfL, kMouth}, {back, kMouth}, {back, kMouth + kPocketWall}, {kHalfL, kMouth + kPocketWall}},
                     sx, sy));
    Solid(root, "GoalWall",
          Mirror({{back, -kMouth - kPocketWall}, {back + kPocketWall, -kMouth - kPocketWall},
                  {back + kPocketWall, kMouth + kPocketWall}, {back, kMouth + kPocketWall}},
                 sx, 1));
    Object* net = TablePieces::Place(root, "Net", {sx * (kHalfL + (kRim + kPocket) / 2), 0});
    TablePieces::Paint(*net, MARKINGS, Picture{Shape::Rect({kRim + kPocket, 2 * kMouth}, Color::Hex(0x12152B))});
    // Counts once the ball is well inside the mouth.
    Object* goal = TablePieces::Place(root, name, {sx * (kHalfL + kRim), 0});
    // The sensor begins at x 6.6, so the ball's front edge is 0.2 past the mouth at 6.4 when it
    // counts. As a trigger it reports the ball without stopping it.
    goal->AddComponent<BoxCollider>(Vec2{0.2f, 2 * kMouth})->SetTrigger(true);
}

Object* BuildBumper(Object& root, const std::string& name, Vec2 at, float radius) {
    Object* o = TablePieces::Place(root, name, at);
    o->AddComponent<CircleCollider>(radius)->SetMaterial(kBumperSurface);
    // Bouncy_PinBall finds this child by the name "Art" and moves it; the collider is on the
    // parent and stays still.
    Object* art = TablePieces::Place(*o, "Art", {});
    Color lit = Color::Hex(0xF2C94C);
    TablePieces::Paint(*art, BUMPERS,
                       Picture{Shape::Circle(radius, Color::Hex(0x343C66)).Outline(lit, 0.07f),
                               Shape::Circle(radius * 0.62f, lit).RadialGradient(Color::Hex(0xFFE69A)),
                               Shape::Circle(radius * 0.25f, Color::White())})
        ->shadow = true;
    o->AddComponent<Bouncy_PinBall>();
    return o;
}

std::vector<Vec2> FlipperOutline() {
    // The two circles' outer tangents, and round ends.
    float a = std::asin((kPivotRadius - kTipRadius) / kFlipperLength) * kRad2Deg;
    std::vector<Vec2> outline;
    // Six points round the tip, from -85.6 to 85.6 degrees; 85.6 is 90 less the slant of the
    // sides, asin(0.1 / 1.3) = 4.4 degrees.
    for (int i = 0; i <= 5; ++i) outline.push_back(Vec2{kFlipperLength, 0} + Vec2::FromAngle(-(90 - a) + (180 - 2 * a) * i / 5) * kTipRadius);
    // Eight points round the pivot, from 85.6 to 274.4 degrees, go on counter-clockwise from the
    // tip and finish the lower side's tangent.
    for (int i = 0; i <= 7; ++i) outline.push_back(Vec2::FromAngle((90 - a) + (180 + 2 * a) * i / 7) * kPivotRadius);
    return outline;
}

Flipper* BuildFlipper(Object& root, const FlipperSpot& s) {
    // The bar is symmetric about its length, so one outline serves all corners and only pivot and
    // angle are mirrored: top right rests at -55 degrees, top left at -125.
    Vec2 along = Mirror(Vec2::FromAngle(-90 + kRestDrop), s.sx, s.sy);
    Object* o = TablePieces::Place(root, "Flipper", Mirror(kPivot, s.sx, s.sy), Vec2::Angle(along));
    auto* body = o->AddComponent<Rigidbody>(BodyType::DYNAMIC);
    // The world's pull towards -x would lift the right-hand flippers off their rest and press the
    // left-hand ones down.
    body->SetGravityScale(0);
    body->SetMass(1);
    std::vector<Vec2> outline = FlipperOutline();
    o->AddComponent<PolygonCollider>(outline)->SetMaterial(kFlipperSurface);
    auto* art = TablePieces::Paint(
        *o, FLIPPERS, Picture{Shape::Polygon(outline, Color::White()).Outline(Color::Hex(0xC9D6FF), 0.04f)});
    // The picture is drawn white and coloured through this field, which SetUpColor overwrites; a
    // flipper that no seat works stays grey.
    art->color = kIdleFlipper;
    art->shadow = true;
    Object* mark = TablePieces::Place(*o, "Mark", {});
    TablePieces::Paint(*mark, FLIPPERS, Picture{Shape::Circle(0.08f, Color::White().WithAlpha(0.6f))});
    // Up towards the middle is clockwise for the top right and bottom left flippers.
    bool clockwise = s.sx * s.sy > 0;
    auto* hinge = o->AddComponent<HingeJoint>();
    hinge->SetUseLimits(true);
    // Angles count from the resting pose the flipper is built in, so one limit is 0 and the other
    // the full swing.
    hinge->SetLimits(clockwise ? 0 : -kSwing, clockwise ? kSwing : 0);
    // This sign presses against the 0 limit; Flipper keeps it as motorSpeed and negates it to
    // swing up.
    hinge->SetMotorSpeed(clockwise ? -kFlipSpeed : kFlipSpeed);
    auto* flipper = o->AddComponent<Flipper>();
    // Start picks the signals to hear by this type; left at its default, the flipper would answer
    // to RED.
    flipper->type = s.type;
    return flipper;
}

BallDetector* BuildDetector(Object& root, const FlipperSpot& s) {
    Object* o = TablePieces::Place(root, "BallDetector", Mirror(kDetectorCentre, s.sx, s.sy));
    o->AddComponent<BoxCollider>(kDetectorSize)->SetTrigger(true);
    auto* detector = o->AddComponent<BallDetector>();
    detector->ballDetector = s.detector;
    return detector;
}

void BuildGoalEffect(Object& root) {
    auto* burst = root.AddComponent<ParticleBurst>();
    burst->sortingLayer = BALL;
    burst->picture = Picture{Shape::Star(5, 0.16f, 0.07f, Color::White())};
    burst->count = 18;
    burst->lifetime = 0.5f;
    burst->speedMin = 2;
    burst->speedMax = 5;
    burst->startColor = Color::Hex(0xFFE69A);
    burst->endColor = Color::Hex(0xF2C94C, 0);
    root.AddComponent<AutoDestroy>()->lifeTime = PinBallGameMaster::kGoalEffectLife;
}

void BuildOverlay(Object& root, PinBallGameMaster& game) {
    Object* canvas = TableOverlay::CornerButtonCanvas(root, game);
    // Over the flippers and the goal behind them, where the ball has just gone.
    game.goalPanelTrans = TableOverlay::GoalBanner(*canvas, 2 * kPivot.y * TableOverlay::kPerWorldUnit,
                                                   (kPivot.x + kHalfL) / 2 * TableOverlay::kPerWorldUnit);
}

}  // namespace

void BuildPinBallBall(Object& root) {
    auto* body = root.AddComponent<Rigidbody>(BodyType::DYNAMIC);
    body->SetMass(kBallMass);
    // At 35 units a second, a step of 0.02 s would move the ball 0.7, past a pocket wall 0.2
    // thick; bullet mode checks the path between steps.
    body->SetBullet(true);
    body->SetAngularDrag(0.5f);
    root.AddComponent<CircleCollider>(kBallRadius)->SetMaterial(kBallSurface);
    TablePieces::Trail(root, BALL, 0.2f, 1.6f * kBallRadius, Color::Hex(0xC9D6FF, 0.45f));
    TablePieces::Halo(root, BALL, 0.8f, Color::Hex(0xC9D6FF, 0.3f));
    TablePieces::Paint(root, BALL,
                       Picture{Shape::Circle(kBallRadius, Color::Hex(0xDDE3F2))
                                   .RadialGradient(Color::Hex(0x8A93C0))
                                   .Outline(Color::Hex(0x5A6396), 0.03f),
                               Shape::Circle(kBallRadius * 0.35f, Color::White()).At({-0.07f, 0.07f})})
        ->shadow = true;
    // This gives 7.9 by 4.2. The pocket's end wall reaches x 7.6, so a ball lying in a goal is not
    // taken for lost, while a centre past a long wall's outer edge is.
    root.AddComponent<Ball_PinBall>()->tableHalfSize = {kHalfL + kRim + kPocket + kPocketWall + 0.3f, kHalfH + kRim};
}

void BuildPinBallTemplate(Object& root) {
    auto* game = root.AddComponent<PinBallGameMaster>();
    root.AddComponent<AudioManager>()->clips = {{"music", "music"},       {"whistle", "whistle"}, {"goal", "goal"},
                                                {"flip", "flip"},         {"bouncing", "bouncing"},
                                                {"victory", "victory"}};
    BuildFloor(root);
    BuildWalls(root);
    BuildGoal(root, -1, "GoalLeft");
    BuildGoal(root, 1, "GoalRight");
    for (float sx : {-1.0f, 1.0f})
        for (const Bumper& b : kBumpers) BuildBumper(root, "Bumper", Mirror(b.at, sx, 1), b.radius);
    for (size_t i = 0; i < game->bouncies.size(); ++i)
        game->bouncies[i] = BuildBumper(root, "ExtraBumper", kExtraBumpers[i].at, kExtraBumpers[i].radius);
    // Each piece is filed under its own enum: the top right flipper goes to slot 1, its detector
    // to slot 2.
    for (const FlipperSpot& s : kFlippers) {
        game->flippers[size_t(s.type)] = BuildFlipper(root, s);
        game->ballDetectors[size_t(s.detector)] = BuildDetector(root, s);
    }
    Object* marker = TablePieces::Place(root, "SprawnPoint", {});
    TablePieces::Paint(*marker, MARKINGS,
                       Picture{Shape::Ring(0.42f, 0.34f, Color::White().WithAlpha(0.25f)),
                               Shape::Circle(0.1f, Color::White().WithAlpha(0.25f))});
    game->sprawnPoint = marker;
    // Stored as builders, not objects: each serve makes a fresh ball and each scored goal a fresh
    // burst.
    game->ballTemplate = BuildPinBallBall;
    game->goalEffect = BuildGoalEffect;
    BuildOverlay(root, *game);
}

// Two flippers under a steel ball, a bumper above.
Picture PinBallIcon() {
    using namespace IconKit;
    return {Out(Shape::Circle(0.15f, kYellow)).At({-0.06f, 0.28f}), Shape::Circle(0.06f, kWhite).At({-0.06f, 0.28f}),
            Out(Stick({-0.44f, -0.12f}, {-0.1f, -0.32f}, 0.14f, kBlue)),
            Out(Stick({0.44f, -0.12f}, {0.1f, -0.32f}, 0.14f, kRed)),
            Out(Shape::Circle(0.12f, kWhite).RadialGradient(kGrey)).At({0.1f, 0.0f}),
            Shape::Circle(0.04f, kWhite).At({0.07f, 0.04f})};
}

GameInfo PinBallInfo() { return GameInfo::Of("Pinball", BuildPinBallTemplate, PinBallIcon); }

CP_REGISTER_GAME(PINBAL, PinBallInfo)

}  // namespace cp
