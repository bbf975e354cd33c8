/*
 * Assembles the soccer game as a tree of objects under one root, with sizes in world units around
 * the pitch's centre. BuildSoccerTemplate drives the helpers and writes what they return into the
 * SoccerGameMaster it adds first. The goals come before the footballers, because each footballer
 * is handed the goal it attacks. Walls, pockets and the ball share the constants below, so
 * changing one moves both the collider and the art built from it. The per-seat arrays are indexed
 * by the seat's number, so the order of the kick-off rows does not matter.
 */
#include "games/soccer/SoccerTemplate.h"

#include <string>
#include <vector>

#include "games/common/CornerSeats.h"
#include "games/common/SeatArt.h"
#include "games/common/TableOverlay.h"
#include "games/common/TablePieces.h"
#include "games/soccer/Ball_Soccer.h"
#include "games/soccer/KickContactEffect.h"
#include "games/soccer/SoccerGameMaster.h"
#include "games/soccer/SoccerPlayer.h"
#include "match/GameRegistry.h"
#include "panels/IconKit.h"
#include "platform/core/Object.h"
#include "platform/draw/Animator.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/draw/TrailRenderer.h"
#include "platform/base/SeatStyle.h"
#include "platform/overlay/Canvas.h"
#include "platform/overlay/Joystick.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/Rigidbody.h"
#include "services/AudioManager.h"

namespace cp {

namespace {

// The pitch, in world units from its centre. The BLUE pair attacks the left goal.
constexpr float kHalfW = 6.3f;  // inside of the walls
constexpr float kHalfH = 3.9f;
constexpr float kWall = 0.35f;
constexpr float kCorner = 0.6f;  // cut corners, so no ball sits in one out of reach
constexpr float kMouth = 1.2f;   // half the goal's opening
// Depth of the pocket beyond the wall's thickness: the back net's inner face lies kWall + kPocket
// = 1.1 behind the goal line.
constexpr float kPocket = 0.75f;
constexpr float kNetWall = 0.2f;
constexpr float kBallRadius = 0.2f;
constexpr Vec2 kBoxSize{0.56f, 0.36f};  // a footballer's shoulders, across its facing
constexpr float kReach = 0.42f;         // its feet reach the ball this far out
// The ball's near edge is then 0.42 - 0.2 = 0.22 ahead of the footballer's centre, clear of the
// box's front at 0.18. A smaller value would push the ball into its carrier.
constexpr float kBallAhead = 0.42f;     // a carried ball sits this far in front

// Footballers at about 3.2 units a second that turn a quarter of the way per step;
// a shot sends the ball off at its top speed.
constexpr float kRunSpeed = 160;
constexpr float kTurningSpeed = 8;
constexpr float kShootForce = 2;
// A tenth of the mass BuildFootballer gives a player, so a collision moves the ball far more than
// the player.
constexpr float kBallMass = 0.1f;

// Shared by the border and the nets, so a ball meets the same surface in both.
constexpr PhysicsMaterial kWallSurface{0.1f, 0.6f};
constexpr PhysicsMaterial kBallSurface{0.2f, 0.6f};
constexpr PhysicsMaterial kPlayerSurface{0.2f, 0.1f};

// Unscoped so the values convert to plain integers for the paint calls and the trail. They run
// from the bottom of the drawing to the top.
enum Layer { FLOOR = -10, MARKINGS = -9, GOALS = -8, WALLS = 0, PLAYERS = 1, BALL = 2, EFFECTS = 3 };

const Color kGrass = Color::Hex(0x285C45);
const Color kGrassDark = Color::Hex(0x234F3C);
const Color kLine = Color::White().WithAlpha(0.28f);
const Color kWallFill = Color::Hex(0x4A5488);
const Color kWallEdge = Color::Hex(0x343C66);
const Color kBoot = Color::Hex(0x1B1F36);

struct Kickoff {
    PLAYER seat;
    Vec2 at;
    float facing;  // degrees; the BLUE pair faces left
};
// Each pair starts in its own half, facing the goal it attacks: at 90 degrees the local +y, a
// footballer's front, points to -x. A seat without a row here would get neither a footballer nor a
// start point.
const Kickoff kKickoffs[] = {
    {PLAYER::BLUE, {3.2f, -1.7f}, 90},
    {PLAYER::RED, {-3.2f, 1.7f}, -90},
    {PLAYER::YELLOW, {3.2f, 1.7f}, 90},
    {PLAYER::GREEN, {-3.2f, -1.7f}, -90},
};

void BuildPitch(Object& root) {
    Object* pitch = TablePieces::Place(root, "Pitch", {});
    // The dark board must reach past the goals. Its half width is (13.3 + 2.2) / 2 = 7.75, while a
    // net's outer face is at 6.3 + 1.1 + 0.2 = 7.6.
    Picture grass{Shape::RoundedRect({2 * (kHalfW + kWall) + 2.2f, 2 * (kHalfH + kWall) + 0.4f}, 0.9f,
                                     Color::Hex(0x1B2040)),
                  Shape::Rect({2 * kHalfW, 2 * kHalfH}, kGrass)};
    constexpr int kStripes = 10;
    float stripe = 2 * kHalfW / kStripes;
    // Odd stripes alone are laid over the base grass, which shows through as the even ones. Each
    // is 12.6 / 10 = 1.26 wide, so the first is centred at -6.3 + 1.26 * 1.5 = -4.41.
    for (int i = 1; i < kStripes; i += 2)
        grass.shapes.push_back(Shape::Rect({stripe, 2 * kHalfH}, kGrassDark).At({-kHalfW + stripe * (i + 0.5f), 0}));
    TablePieces::Paint(*pitch, FLOOR, std::move(grass));

    Object* lines = TablePieces::Place(root, "Lines", {});
    Picture marks{Shape::Rect({0.07f, 2 * kHalfH}, kLine), Shape::Ring(1.3f, 1.23f, kLine),
                  Shape::Circle(0.12f, kLine)};
    for (float side : {-1.0f, 1.0f}) {
        float goalLine = side * kHalfW;
        // The penalty box and the goal box, as three sides each.
        for (Vec2 box : {Vec2{1.9f, 2.6f}, Vec2{0.7f, 1.6f}}) {
            // Subtracting side * depth moves towards the centre at both ends: the penalty box's
            // front line is at 6.3 - 1.9 = 4.4 on the right and at -4.4 on the left.
            float inner = goalLine - side * box.x;
            marks.shapes.push_back(Shape::Rect({0.07f, 2 * box.y}, kLine).At({inner, 0}));
            // Shapes are placed by their middle, so a side line that starts at the goal line is
            // centred half the box's depth in from it.
            for (float sy : {-1.0f, 1.0f})
                marks.shapes.push_back(Shape::Rect({box.x, 0.07f}, kLine).At({goalLine - side * box.x / 2, sy * box.y}));
        }
        marks.shapes.push_back(Shape::Circle(0.09f, kLine).At({goalLine - side * 1.3f, 0}));
    }
    TablePieces::Paint(*lines, MARKINGS, std::move(marks));
}

// One outline feeds both the collider and the drawing, so what is seen is what the ball hits. The
// points are relative to the root, as the wall object is placed at zero. Callers mirror them by
// sign, which reverses their winding, so outlines arrive in both orders.
void Wall(Object& root, std::vector<Vec2> outline) {
    Object* wall = TablePieces::Place(root, "Border", {});
    wall->AddComponent<PolygonCollider>(outline)->SetMaterial(kWallSurface);
    TablePieces::Paint(*wall, WALLS, Picture{Shape::Polygon(outline, kWallFill).Outline(kWallEdge, 0.04f)});
}

void BuildWalls(Object& root) {
    // Index 0 marks the inner faces and 1 the outer ones. The long sides run out to x1 and so fill
    // the outer corners, which lets the end walls stop at y0.
    const float x0 = kHalfW, y0 = kHalfH, x1 = kHalfW + kWall, y1 = kHalfH + kWall;
    for (float sy : {-1.0f, 1.0f}) {
        // The long side, its corners cut.
        Wall(root, {{-x1, sy * y0},
                    {-x0 + kCorner, sy * y0},
                    {x0 - kCorner, sy * y0},
                    {x1, sy * y0},
                    {x1, sy * y1},
                    {-x1, sy * y1}});
        for (float sx : {-1.0f, 1.0f}) {
            // The triangle that makes the cut: at the top right it joins (6.3, 3.3), (5.7, 3.9)
            // and (6.3, 3.9). The end wall after it starts at kMouth, leaving the 2.4 between the
            // posts open as the goal.
            Wall(root, {{sx * x0, sy * (y0 - kCorner)}, {sx * (x0 - kCorner), sy * y0}, {sx * x0, sy * y0}});
            // The end, from the corner to the post.
            Wall(root, {{sx * x0, sy * kMouth}, {sx * x1, sy * kMouth}, {sx * x1, sy * y0}, {sx * x0, sy * y0}});
        }
    }
}

// A net-lined pocket behind the goal line with the scoring area just inside it.
Object* BuildGoal(Object& root, float side, const char* area) {
    // The goal object sits on the goal line and is not rotated. Its children use offsets from that
    // line, and multiplying x by side sends them outwards at either end.
    const float line = side * kHalfW;
    Object* goal = TablePieces::Place(root, side < 0 ? "GoalLeft" : "GoalRight", {line, 0});
    Picture netArt{Shape::Rect({kPocket + kWall, 2 * kMouth}, Color::Hex(0x12152B)).At({side * (kPocket + kWall) / 2, 0})};
    for (int i = 1; i < 6; ++i)
        netArt.shapes.push_back(
            Shape::Rect({0.03f, 2 * kMouth}, Color::White().WithAlpha(0.12f)).At({side * (kPocket + kWall) * i / 6, 0}));
    // Seven strands reach 3 * 0.34 = 1.02 from the middle, inside the mouth's 1.2.
    for (int i = -3; i <= 3; ++i)
        netArt.shapes.push_back(
            Shape::Rect({kPocket + kWall, 0.03f}, Color::White().WithAlpha(0.12f)).At({side * (kPocket + kWall) / 2, i * 0.34f}));
    TablePieces::Paint(*goal, GOALS, std::move(netArt));
    auto net = [&](Vec2 centre, Vec2 size) {
        Object* n = TablePieces::Place(*goal, "Net", centre);
        n->AddComponent<BoxCollider>(size)->SetMaterial(kWallSurface);
        TablePieces::Paint(*n, WALLS, Picture{Shape::Rect(size, Color::Hex(0xE8ECF8)).Outline(kWallEdge, 0.03f)});
    };
    float depth = kWall + kPocket;
    // The back net is taller than the mouth by a net's thickness at each end, 2.8 in all, so it
    // covers the ends of the side nets and leaves no gap in the corners.
    net({side * (depth + kNetWall / 2), 0}, {kNetWall, 2 * (kMouth + kNetWall)});
    for (float sy : {-1.0f, 1.0f}) net({side * depth / 2, sy * (kMouth + kNetWall / 2)}, {depth, kNetWall});
    // The area spans 0.4 to 0.75 behind the line. Its near edge is one ball diameter in, so a ball
    // rolling straight in touches it just as its trailing edge crosses the line. Keep the 0.4 in
    // step with kBallRadius.
    Object* trigger = TablePieces::Place(*goal, area, {side * (0.4f + kWall / 2), 0});
    // As a trigger it reports the ball without stopping it, and the nets behind do the stopping.
    trigger->AddComponent<BoxCollider>(Vec2{kWall, 2 * kMouth})->SetTrigger(true);
    return goal;
}

// Seen from above: boots, arms, the shirt in the seat's colour with its mark,
// and a light collar at the front so its heading reads at a glance.
Picture Footballer(int seat, float leftFoot, float rightFoot) {
    const SeatStyle& s = SeatStyle::Of(seat);
    // Listed from bottom to top: the boots come first, so the shirt hides them except where a
    // stride carries one out. The two foot values are offsets along the facing, positive to the
    // front.
    return Picture{Shape::Capsule({0.13f, 0.24f}, kBoot).At({-0.14f, leftFoot}, 90),
                   Shape::Capsule({0.13f, 0.24f}, kBoot).At({0.14f, rightFoot}, 90),
                   Shape::Circle(0.11f, s.light).Outline(s.dark, 0.03f).At({-0.33f, -0.02f}),
                   Shape::Circle(0.11f, s.light).Outline(s.dark, 0.03f).At({0.33f, -0.02f}),
                   Shape::Ellipse({0.66f, 0.56f}, s.color).Gradient(s.dark).Outline(s.dark, SeatArt::kOutline),
                   Shape::Pie(0.27f, 60, 60, s.light).At({0, -0.01f}),
                   SeatArt::Mark(seat, 0.15f, Color::White(), s.dark).At({0, -0.04f})};
}

void BuildArt(Object& footballer, int seat) {
    Object* art = TablePieces::Place(footballer, "Art", {});
    TablePieces::Paint(*art, PLAYERS, Footballer(seat, 0.02f, 0.02f))->shadow = true;
    // The animator works on the child that carries the art, apart from the object with the body
    // and the box. The picture painted first equals the Idle frame, so nothing jumps when the
    // animation begins.
    auto* animator = art->AddComponent<Animator>();
    animator->AddState("Idle", AnimationClip{{Footballer(seat, 0.02f, 0.02f)}, 1, true});
    // Left stride, feet level, right stride, feet level: the level frame between the strides keeps
    // the loop smooth where it wraps round.
    animator->AddState("Run", AnimationClip{{Footballer(seat, 0.26f, -0.16f), Footballer(seat, 0.05f, 0.05f),
                                             Footballer(seat, -0.16f, 0.26f), Footballer(seat, 0.05f, 0.05f)},
                                            10, true});
    // Both transitions watch the same flag with opposite values, so setting isRunning is enough to
    // move either way.
    animator->AddTransition("Idle", "Run", "isRunning", true);
    animator->AddTransition("Run", "Idle", "isRunning", false);
}

Object* BuildFootballer(Object& root, const Kickoff& k, Object* attacked) {
    int seat = int(k.seat);
    Object* o = TablePieces::Place(root, std::string(SeatStyle::Of(seat).name) + "Player", k.at, k.facing);
    o->tag = "Player";
    auto* body = o->AddComponent<Rigidbody>(BodyType::DYNAMIC);
    body->SetGravityScale(0);
    // Contacts cannot spin a footballer, so its heading changes just where code sets it.
    body->SetFixedRotation(true);
    body->SetMass(1);
    body->SetLinearDrag(4);
    o->AddComponent<BoxCollider>(kBoxSize)->SetMaterial(kPlayerSurface);
    // Set 0.1 forwards, the circle reaches 0.52 ahead of the centre but 0.32 behind it, so the
    // ball is taken more easily in front.
    Object* sensor = TablePieces::Place(*o, "BallSensor", {0, 0.1f});
    auto* reach = sensor->AddComponent<CircleCollider>(kReach);
    reach->SetTrigger(true);
    // Without density the sensor adds nothing to the body's mass or balance.
    reach->SetDensity(0);
    BuildArt(*o, seat);
    auto* footballer = o->AddComponent<SoccerPlayer>();
    footballer->ballSensor = reach;
    footballer->ballPoint = TablePieces::Place(*o, "BallPoint", {0, kBallAhead});
    footballer->competitorGoalTrans = attacked;
    // These replace the component's own defaults; its 1.2 for running and 2 for turning are far
    // below the values here.
    footballer->runSpeed = kRunSpeed;
    footballer->turningSpeed = kTurningSpeed;
    footballer->shootForce = kShootForce;
    return o;
}

Picture BallArt() {
    Color patch = Color::Hex(0x2C3358);
    Picture p{Shape::Circle(kBallRadius, Color::White()).RadialGradient(Color::Hex(0xDDE3F2)).Outline(patch, 0.03f),
              Shape::Polygon({{0, 0.07f}, {-0.066f, 0.022f}, {-0.041f, -0.057f}, {0.041f, -0.057f}, {0.066f, 0.022f}},
                             patch)};
    // Spots at 90, 162, 234, 306 and 18 degrees, in line with the corners of the middle patch.
    // They end at 0.15 + 0.035 = 0.185, inside the ball's edge.
    for (int i = 0; i < 5; ++i)
        p.shapes.push_back(Shape::Circle(0.035f, patch).At(Vec2::FromAngle(90.0f + 72.0f * float(i)) * 0.15f));
    return p;
}

Object* BuildBall(Object& root) {
    Object* ball = TablePieces::Place(root, "Ball", {});
    auto* body = ball->AddComponent<Rigidbody>(BodyType::DYNAMIC);
    body->SetGravityScale(0);
    body->SetMass(kBallMass);
    body->SetLinearDrag(0.6f);
    body->SetAngularDrag(1.5f);
    // Continuous collision checks: a shot could otherwise pass a thin net between two physics
    // steps.
    body->SetBullet(true);
    ball->AddComponent<CircleCollider>(kBallRadius)->SetMaterial(kBallSurface);
    auto* trail = ball->AddComponent<TrailRenderer>();
    trail->sortingLayer = BALL;
    trail->time = 0.2f;
    // 0.3 at its widest, less than the ball's 0.4, so the trail comes out from behind the ball.
    trail->startWidth = 1.5f * kBallRadius;
    trail->startColor = Color::White().WithAlpha(0.35f);
    trail->endColor = Color::White().WithAlpha(0);
    TablePieces::Paint(*ball, BALL, BallArt())->shadow = true;
    ball->AddComponent<Ball_Soccer>();
    return ball;
}

// Fills an object it is given instead of placing one, because the game master stores this function
// as its recipe for the effect.
void BuildKickEffect(Object& o) {
    TablePieces::Paint(o, EFFECTS, Picture{Shape::Ring(0.42f, 0.3f, Color::White().WithAlpha(0.7f))});
    o.AddComponent<KickContactEffect>();
}

void BuildOverlay(Object& root, SoccerGameMaster& game) {
    Object* canvas = TableOverlay::MakeCanvas(root);
    game.canvas = canvas->GetComponent<Canvas>();
    for (const CornerSeat& s : kCornerSeats) {
        int seat = int(s.seat);
        auto* stick = TableOverlay::Place(*canvas, std::string(SeatStyle::Of(seat).name) + "Stick", s.control,
                                          {250, 250}, s.facing)
                          ->AddComponent<Joystick>();
        stick->SetSeat(seat);
        // The master keeps the stick's object here, not the Joystick component.
        game.seats[size_t(seat)].control = &stick->object();
        game.seats[size_t(seat)].scoreText = TableOverlay::ScoreBadge(*canvas, seat, s.badge, s.facing);
    }
    // One clock is upright and the other turned by 180 degrees, so players on both sides of the
    // table can read the time.
    game.bottomTimerText = TableOverlay::Clock(*canvas, "BottomTimer", kBottomClock, 0);
    game.topTimerText = TableOverlay::Clock(*canvas, "TopTimer", kTopClock, 180);
    // World sizes turned into overlay units: the banner gets the mouth's 2.4 and the distance 6.3
    // + 0.55 = 6.85, the middle of the goal pocket.
    game.goalPanelTrans = TableOverlay::GoalBanner(*canvas, 2 * kMouth * TableOverlay::kPerWorldUnit,
                                                   (kHalfW + (kWall + kPocket) / 2) * TableOverlay::kPerWorldUnit);
    TableOverlay::Guide guide = TableOverlay::GuideCard(
        *canvas, "Soccer",
        {"Your player runs where your stick points", "Touch the ball to take it, even from a rival",
         "Let go of the stick to shoot"});
    game.guidePanelTrans = guide.panel;
    game.closeGuidePanelButton = guide.closeButton;
}

}  // namespace

void BuildSoccerTemplate(Object& root) {
    auto* game = root.AddComponent<SoccerGameMaster>();
    root.AddComponent<AudioManager>()->clips = {
        {"music", "music"}, {"whistle", "whistle"}, {"goal", "goal"}, {"shoot_ball", "shoot_ball"}};
    BuildPitch(root);
    BuildWalls(root);
    Object* left = BuildGoal(root, -1, "GoalTriggerLeft");
    Object* right = BuildGoal(root, 1, "GoalTriggerRight");
    for (const Kickoff& k : kKickoffs) {
        bool bluePair = k.seat == PLAYER::BLUE || k.seat == PLAYER::YELLOW;
        // The point is an object of its own under the root, so it stays at the kick-off spot while
        // the footballer runs about.
        game->playerPoints[size_t(k.seat)] =
            TablePieces::Place(root, std::string(SeatStyle::Of(int(k.seat)).name) + "PlayerPoint", k.at, k.facing);
        game->playerTrans[size_t(k.seat)] = BuildFootballer(root, k, bluePair ? left : right);
    }
    game->ballTrans = BuildBall(root);
    game->kickEffect = BuildKickEffect;
    BuildOverlay(root, *game);
}

Picture SoccerIcon() {
    using namespace IconKit;
    return Ball(kWhite, 0.38f);
}

// Passes the two builders as functions, so describing the game builds no pitch and draws no icon.
GameInfo SoccerInfo() { return GameInfo::Of("Soccer", BuildSoccerTemplate, SoccerIcon); }

CP_REGISTER_GAME(SOCCER, SoccerInfo)

}  // namespace cp
