#include "games/pong/PongTemplate.h"

#include <string>

#include "games/common/SeatArt.h"
#include "games/common/TableOverlay.h"
#include "games/common/TablePieces.h"
#include "games/common/TargetJointPaddle.h"
#include "games/pong/ContactEffect.h"
#include "games/pong/PongBall.h"
#include "games/pong/PongBorder.h"
#include "games/pong/PongGameMaster.h"
#include "games/pong/PongPaddle.h"
#include "match/GameRegistry.h"
#include "panels/IconKit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/overlay/Canvas.h"
#include "platform/physics/CircleCollider.h"
#include "platform/draw/Glow.h"
#include "platform/overlay/Joystick.h"
#include "platform/overlay/Label.h"
#include "platform/core/Object.h"
#include "platform/draw/ParticleBurst.h"
#include "platform/physics/Rigidbody.h"
#include "platform/base/SeatStyle.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/draw/TrailRenderer.h"
#include "services/AudioManager.h"

namespace cp {

namespace {

// The table, in world units from its centre.
constexpr float kHalf = 4.2f;        // inside of the walls
constexpr float kWall = 0.3f;        // wall thickness
constexpr float kPaddleLine = 4.0f;  // paddles rest this near the goal line, so no ball slips behind one
constexpr Vec2 kPaddleSize{1.7f, 0.32f};
constexpr float kCornerLeg = 0.95f;  // corner blocks reach this far along each side
constexpr float kBallRadius = 0.22f;
constexpr float kGoalDepth = 1.5f;
// The bot's reaction area: a shallow band right in front of the paddle, across the whole
// table. A bot swings the moment a ball comes into it, so that the paddle is on its way
// as the ball arrives; a deeper band makes it swing too early and miss.
constexpr float kReactionDepth = 0.5f;

// Lively rebounds: balls lose nothing on walls and each other; paddles grip a little,
// so a moving paddle sends the ball off at an angle.
// A table ball never comes to rest: it bounces however slowly it meets anything, and nothing grips it.
constexpr PhysicsMaterial kBouncy{0, 1, 0.01f};
constexpr PhysicsMaterial kPaddleSurface{0, 1, 0.01f};

// Heavy against a ball, and quick: the end of its travel in about 0.2 s, as fast as a flick of the stick.
constexpr TargetJointPaddle::Tuning kPaddleTuning{
    .mass = 2, .linearDrag = 0, .frequency = 7, .dampingRatio = 0.9f, .maxForce = 260};

enum Layer { FLOOR = -10, MARKINGS = -9, TABLE = 0, PADDLES = 1, BALLS = 2, EFFECTS = 3 };

const Color kFloor = Color::Hex(0x2C3358);
const Color kFloorEdge = Color::Hex(0x252B4D);
const Color kWallFill = Color::Hex(0x4A5488);
const Color kWallEdge = Color::Hex(0x343C66);
const Color kMarking = Color::White().WithAlpha(0.07f);

// Each side: whose it is, the goal's name, and the turn that makes the
// side's local +y point at the centre (also how its texts face the seat).
struct Side {
    PLAYER seat;
    const char* goal;
    float facing;
    bool vertical;
    Vec2 stick, badge;  // overlay
};
const Side kSides[] = {
    // The badges of the seats at the ends sit in the corners nearest their own edge.
    {PLAYER::BLUE, "BottomTrigger", 0, false, {-700, -150}, {-700, -430}},
    {PLAYER::RED, "TopTrigger", 180, false, {700, 150}, {700, 430}},
    {PLAYER::YELLOW, "RightTrigger", 90, true, {820, -230}, {620, -230}},
    {PLAYER::GREEN, "LeftTrigger", -90, true, {-820, 230}, {-620, 230}},
};

void BuildFloor(Object& root) {
    float outer = 2 * (kHalf + kWall);
    Object* table = TablePieces::Place(root, "Table", {});
    TablePieces::Paint(*table, FLOOR,
                       Picture{Shape::RoundedRect({outer + 0.3f, outer + 0.3f}, 0.5f, Color::Hex(0x1B2040)),
                               Shape::Rect({2 * kHalf, 2 * kHalf}, kFloor).Gradient(kFloorEdge)});
    Object* marks = TablePieces::Place(root, "Markings", {});
    TablePieces::Paint(*marks, MARKINGS,
                       Picture{Shape::Ring(1.3f, 1.22f, kMarking), Shape::Circle(0.12f, kMarking),
                               Shape::Rect({2 * kHalf * 1.35f, 0.06f}, kMarking).At({}, 45),
                               Shape::Rect({2 * kHalf * 1.35f, 0.06f}, kMarking).At({}, -45)});
}

void BuildCorners(Object& root) {
    // Square blocks fill each corner up to where a paddle at the end of its travel reaches,
    // so every ball that can go in can be saved, and none is thrown at a side's far end.
    float size = kCornerLeg + kWall;
    const Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (Vec2 dir : corners) {
        Object* corner = TablePieces::Place(root, "Corner", dir * (kHalf + kWall - size / 2));
        corner->AddComponent<BoxCollider>(Vec2{size, size})->SetMaterial(kBouncy);
        TablePieces::Paint(
            *corner, TABLE,
            Picture{Shape::RoundedRect({size, size}, 0.12f, kWallFill).Gradient(kWallEdge).Outline(kWallEdge, 0.05f)});
    }
}

// The open form of a side: a dashed line in the seat's colour over a faint glow of it.
Picture GoalLine(PLAYER seat) {
    const SeatStyle& s = SeatStyle::Of(int(seat));
    Picture p{
        Shape::Rect({2 * kHalf, 0.5f}, s.color.WithAlpha(0.22f)).Gradient(s.color.WithAlpha(0), 90).At({0, 0.25f})};
    constexpr int kDashes = 11;
    float step = 2 * kHalf / kDashes;
    for (int i = 0; i < kDashes; ++i)
        p.shapes.push_back(Shape::Capsule({step * 0.6f, 0.09f}, s.light).At({-kHalf + step * (i + 0.5f), 0}));
    return p;
}

PongBorder* BuildBorder(Object& side, const Side& layout) {
    Object* borderObj =
        TablePieces::Place(side, std::string(SeatStyle::Of(int(layout.seat)).name) + "Border", {0, -kHalf});
    auto* border = borderObj->AddComponent<PongBorder>();
    Object* line = TablePieces::Place(*borderObj, "GoalLine", {});
    TablePieces::Paint(*line, MARKINGS, GoalLine(layout.seat));
    border->crossBorderTrans = line;
    Object* wall = TablePieces::Place(*borderObj, "Wall", {0, -kWall / 2});
    wall->AddComponent<BoxCollider>(Vec2{2 * kHalf, kWall})->SetMaterial(kBouncy);
    TablePieces::Paint(
        *wall, TABLE,
        Picture{Shape::Rect({2 * kHalf, kWall}, kWallFill).Gradient(kWallEdge).Outline(kWallEdge, 0.04f)});
    border->fixedBorderTrans = wall;

    // From just behind the goal line: a ball past it is in, wherever it stops.
    Object* goal = TablePieces::Place(side, layout.goal, {0, -(kHalf + 0.05f + kGoalDepth / 2)});
    auto* area = goal->AddComponent<BoxCollider>(Vec2{2 * (kHalf + kWall), kGoalDepth});
    area->SetTrigger(true);
    return border;
}

PongPaddle* BuildPaddle(Object& side, const Side& layout) {
    int seat = int(layout.seat);
    Object* obj = TablePieces::Place(side, std::string(SeatStyle::Of(seat).name) + "Paddle", {0, -kPaddleLine});
    TargetJointPaddle::Equip(*obj, kPaddleTuning);
    auto* box = obj->AddComponent<BoxCollider>(Vec2{kPaddleSize.x - 0.2f, kPaddleSize.y - 0.2f});
    box->SetEdgeRadius(0.1f);
    box->SetMaterial(kPaddleSurface);
    auto* art = TablePieces::Paint(*obj, PADDLES, SeatArt::Bar(seat, kPaddleSize));
    art->shadow = true;
    Object* reaction = TablePieces::Place(*obj, "ReactionArea", {0, kPaddleSize.y / 2 + kReactionDepth / 2});
    auto* area = reaction->AddComponent<BoxCollider>(Vec2{4 * kHalf, kReactionDepth});
    area->SetTrigger(true);
    area->SetDensity(0);
    auto* paddle = obj->AddComponent<PongPaddle>();
    paddle->isVertical = layout.vertical;
    paddle->reactionArea = area;
    return paddle;
}

void BuildContactFlash(Object& o) {
    TablePieces::Paint(o, EFFECTS, Picture{Shape::Ring(0.32f, 0.22f, Color::Hex(0xC9D6FF, 0.8f))});
    o.AddComponent<ContactEffect>();
}

void BuildBurst(Object& o) {
    auto* burst = o.AddComponent<ParticleBurst>();
    burst->sortingLayer = EFFECTS;
    burst->picture = Picture{Shape::Circle(0.12f, Color::White())};
    burst->count = 14;
    burst->lifetime = 0.45f;
    burst->startColor = Color::Hex(0xFFE69A);
    burst->endColor = Color::Hex(0xEB5757, 0);
}

void BuildBall(Object& o) {
    auto* body = o.AddComponent<Rigidbody>(BodyType::DYNAMIC);
    body->SetGravityScale(0);
    body->SetFixedRotation(true);
    body->SetBullet(true);
    o.AddComponent<CircleCollider>(kBallRadius)->SetMaterial(kBouncy);
    auto* trail = o.AddComponent<TrailRenderer>();
    trail->sortingLayer = BALLS;
    trail->time = 0.25f;
    trail->startWidth = 2 * kBallRadius * 0.8f;
    trail->startColor = Color::Hex(0x8AB8FF, 0.55f);
    trail->endColor = Color::Hex(0x8AB8FF, 0);
    auto* glow = o.AddComponent<Glow>();
    glow->sortingLayer = BALLS;
    glow->radius = 0.75f;
    glow->color = Color::Hex(0xC9D6FF, 0.35f);
    auto* art = TablePieces::Paint(o, BALLS,
                                   Picture{Shape::Circle(kBallRadius, Color::White())
                                               .RadialGradient(Color::Hex(0xC9D6FF))
                                               .Outline(Color::Hex(0x8AB8FF), 0.04f)});
    art->shadow = true;
    auto* ball = o.AddComponent<PongBall>();
    ball->deadEffect = BuildBurst;
    ball->contactEffect = BuildContactFlash;
}

void BuildOverlay(Object& root, PongGameMaster& game) {
    Object* canvas = TableOverlay::MakeCanvas(root);
    game.canvas = canvas->GetComponent<Canvas>();
    for (const Side& side : kSides) {
        int seat = int(side.seat);
        auto* stick = TableOverlay::Place(*canvas, std::string(SeatStyle::Of(seat).name) + "Stick", side.stick,
                                          {250, 250}, side.facing)
                          ->AddComponent<Joystick>();
        stick->SetSeat(seat);
        game.seats[seat].control = &stick->object();
        game.seats[seat].scoreText = TableOverlay::ScoreBadge(*canvas, seat, side.badge, side.facing);
    }
    game.bottomTimerText = TableOverlay::Clock(*canvas, "BottomTimer", {723, -470}, 0);
    game.topTimerText = TableOverlay::Clock(*canvas, "TopTimer", {-723, 470}, 180);
}

}  // namespace

void BuildPongTemplate(Object& root) {
    auto* game = root.AddComponent<PongGameMaster>();
    root.AddComponent<AudioManager>()->clips = {{"music", "music"},   {"whistle", "whistle"}, {"victory", "victory"},
                                                {"sprawn", "sprawn"}, {"pong", "pong"},       {"faded", "faded"},
                                                {"die", "die"}};
    BuildFloor(root);
    BuildCorners(root);
    for (const Side& layout : kSides) {
        Object* side =
            TablePieces::Place(root, std::string(SeatStyle::Of(int(layout.seat)).name) + "Side", {}, layout.facing);
        game->borders[size_t(layout.seat)] = BuildBorder(*side, layout);
        game->paddles[size_t(layout.seat)] = BuildPaddle(*side, layout);
    }
    game->ballTemplate = BuildBall;
    BuildOverlay(root, *game);
}

Picture PongIcon() {
    using namespace IconKit;
    return {Out(Shape::RoundedRect({0.5f, 0.1f}, 0.05f, kBlue)).At({-0.08f, -0.36f}),
            Out(Shape::RoundedRect({0.5f, 0.1f}, 0.05f, kRed)).At({0.1f, 0.36f}),
            Shape::Circle(0.06f, kWhite.WithAlpha(0.4f)).At({-0.2f, 0.14f}), Out(Shape::Circle(0.09f, kWhite)).At({0.02f, -0.02f})};
}

GameInfo PongInfo() { return GameInfo::Of("Pong", BuildPongTemplate, PongIcon); }

CP_REGISTER_GAME(PONG, PongInfo)

}  // namespace cp
