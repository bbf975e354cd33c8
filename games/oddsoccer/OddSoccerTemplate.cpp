/*
 * Assembles the game's object tree in code and wires it to OddSoccerGameMaster: backdrop, ground,
 * two goals, out sensors, four footballers, ball and overlay. The game component is added first so
 * that the builders' results can be stored in its handles, by seat for the footballers and
 * controls. Play code recognises objects by name and tag, so "Net", "Ground", "OutSensor" and the
 * two goal sensor names must match what the ball and the footballers compare against. Left and
 * right versions come from a sign of 1 or -1 on x.
 */
#include "games/oddsoccer/OddSoccerTemplate.h"

#include <string>
#include <vector>

#include "games/common/CornerSeats.h"
#include "games/common/SeatArt.h"
#include "games/common/TableOverlay.h"
#include "games/common/TablePieces.h"
#include "games/oddsoccer/OddSoccerBall.h"
#include "games/oddsoccer/OddSoccerGameMaster.h"
#include "games/oddsoccer/OddSoccerPlayer.h"
#include "match/GameRegistry.h"
#include "panels/IconKit.h"
#include "platform/core/Object.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/draw/TrailRenderer.h"
#include "platform/base/SeatStyle.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Canvas.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/Rigidbody.h"
#include "services/AudioManager.h"

namespace cp {

namespace {

// The pitch seen from the side, in world units; the ground's top is at y = kGround.
constexpr float kGround = -3.3f;
constexpr float kEdge = 8.9f;        // the screen's side
constexpr float kPost = 7.5f;        // the goal line
constexpr float kGoalHeight = 2.2f;  // with its roof, clear of the pause button beside it
constexpr float kSky = 6.5f;         // above the screen: out of play
constexpr float kBallRadius = 0.3f;

// The footballer: a body standing on the ground, a head on it, a leg from the hip.
constexpr Vec2 kBodySize{0.55f, 1.25f};
constexpr float kHeadRadius = 0.3f;
constexpr float kFootRadius = 0.2f;
// Must stay equal to kHipHeight in OddSoccerPlayer, where a bot measures its reach to the ball
// from the same hip.
constexpr float kHip = -0.05f;  // above the body's centre
constexpr Vec2 kLegSize{0.2f, 0.62f};
constexpr float kKickSpeed = 900;  // degrees per second
constexpr float kKickTorque = 120;
constexpr float kLegMass = 0.35f;
constexpr float kKickReach = 110;  // degrees forward from hanging straight down
constexpr float kMuscle = 0.2f;

constexpr PhysicsMaterial kGrassSurface{0.8f, 0};
constexpr PhysicsMaterial kWallSurface{0.2f, 0.5f};
constexpr PhysicsMaterial kBallSurface{0.4f, 0.7f};
constexpr PhysicsMaterial kPlayerSurface{0.8f, 0.1f};

// Listed from back to front. The gap between PITCH and BALL leaves 11 to 14 for the footballers,
// so the ball is drawn over all of them.
enum Layer { SKY = -10, BACK = -9, GOALS = -5, PITCH = 0, BALL = 15 };
// "Front Layer 1" to "Front Layer 4", by seat.
constexpr int kFrontLayer[] = {11, 12, 13, 14};

const Color kSkin = Color::Hex(0xF2C9A0);
const Color kSkinDark = Color::Hex(0xB98A62);
const Color kBoot = Color::Hex(0x1B1F36);
const Color kGrass = Color::Hex(0x2E6B4F);
const Color kFrame = Color::Hex(0xE8ECF8);

// The sign of `x` also sets the facing: a footballer left of the middle faces right.
struct Spot {
    PLAYER seat;
    float x;
};
// The RED pair on the left facing right, the BLUE pair on the right facing left.
const Spot kSpots[] = {{PLAYER::BLUE, 1.8f}, {PLAYER::RED, -1.8f}, {PLAYER::YELLOW, 5.0f}, {PLAYER::GREEN, -5.0f}};

void BuildBackdrop(Object& root) {
    Object* sky = TablePieces::Place(root, "Backdrop", {});
    TablePieces::Paint(*sky, SKY,
                       Picture{Shape::Rect({2 * kEdge + 2, 12}, Color::Hex(0x2C3358)).Gradient(Color::Hex(0x1E2240))});
    Object* stands = TablePieces::Place(root, "Stands", {0, kGround + 1.6f});
    Picture crowd{Shape::Rect({2 * kEdge + 2, 2.2f}, Color::Hex(0x252B4D)).At({0, 0.6f})};
    for (int i = 0; i < 36; ++i) {
        float x = -kEdge + 0.5f * float(i) + 0.1f;
        crowd.shapes.push_back(Shape::Circle(0.14f, Color::Hex(0x343C66)).At({x, 0.9f + 0.25f * float(i % 3)}));
    }
    TablePieces::Paint(*stands, BACK, std::move(crowd));
}

Object* BuildGround(Object& root) {
    Object* ground = TablePieces::Place(root, "Ground", {0, kGround - 1});
    // The footballers test for this tag to know that they have landed.
    ground->tag = "Ground";
    ground->AddComponent<BoxCollider>(Vec2{2 * kEdge + 2, 2})->SetMaterial(kGrassSurface);
    Picture grass{Shape::Rect({2 * kEdge + 2, 2}, Color::Hex(0x22513C)),
                  Shape::Rect({2 * kEdge + 2, 0.22f}, kGrass).At({0, 0.89f})};
    for (int i = 0; i < 9; ++i)
        grass.shapes.push_back(Shape::Rect({1.0f, 0.22f}, Color::Hex(0x347A5A)).At({-8 + 2.0f * float(i), 0.89f}));
    grass.shapes.push_back(Shape::Rect({0.06f, 0.22f}, Color::White().WithAlpha(0.4f)).At({0, 0.89f}));
    TablePieces::Paint(*ground, PITCH, std::move(grass));
    return ground;
}

// One outline serves both collider and picture, so the ball bounces off what is seen. The object
// sits at its parent's origin, which lets callers give corners in the parent's coordinates.
void Solid(Object& parent, const std::string& name, std::vector<Vec2> outline, Color fill, int layer) {
    Object* o = TablePieces::Place(parent, name, {});
    o->AddComponent<PolygonCollider>(outline)->SetMaterial(kWallSurface);
    TablePieces::Paint(*o, layer, Picture{Shape::Polygon(outline, fill).Outline(Color::Hex(0x343C66), 0.04f)});
}

// A trigger reports contacts without stopping anything, and the ball tells areas apart by `name`
// alone.
void Area(Object& parent, const std::string& name, Vec2 centre, Vec2 size) {
    Object* o = TablePieces::Place(parent, name, centre);
    o->AddComponent<BoxCollider>(size)->SetTrigger(true);
}

// A goal at one end: a net at the back, a roof that tips a ball back into play,
// the wall above it up to the sky, and the sensor inside.
void BuildGoal(Object& root, float side, const char* sensor) {
    Object* goal = TablePieces::Place(root, side < 0 ? "LeftGoal" : "RightGoal", {});
    // This is -3.3 + 2.2 = -1.1. Multiplying x by `side` below mirrors the same goal to the left
    // end.
    float top = kGround + kGoalHeight;
    Picture net{Shape::Rect({kEdge - kPost, kGoalHeight}, Color::Hex(0x12152B, 0.7f))
                    .At({side * (kPost + kEdge) / 2, kGround + kGoalHeight / 2})};
    for (int i = 1; i < 5; ++i)
        net.shapes.push_back(Shape::Rect({0.03f, kGoalHeight}, Color::White().WithAlpha(0.15f))
                                 .At({side * (kPost + (kEdge - kPost) * float(i) / 5), kGround + kGoalHeight / 2}));
    for (int i = 1; i < 6; ++i)
        net.shapes.push_back(Shape::Rect({kEdge - kPost, 0.03f}, Color::White().WithAlpha(0.15f))
                                 .At({side * (kPost + kEdge) / 2, kGround + kGoalHeight * float(i) / 6}));
    TablePieces::Paint(*goal, GOALS, std::move(net));
    float back = kEdge - 0.1f;
    Solid(*goal, "Net", {{side * back, kGround}, {side * (back + 1), kGround}, {side * (back + 1), top}, {side * back, top}},
          kFrame, PITCH);
    // The upper face climbs from -0.95 at x = 7.4 to -0.7 at x = 9.8, so a ball landing on it
    // rolls towards the pitch.
    Solid(*goal, "GoalRoof",
          {{side * (kPost - 0.1f), top}, {side * (back + 1), top + 0.15f}, {side * (back + 1), top + 0.4f},
           {side * (kPost - 0.1f), top + 0.15f}},
          kFrame, PITCH);
    // Reaches up to 7.5, past the bottom of the upper OutSensor at 6.5, so a high ball meets the
    // sensor before it can get out sideways.
    Solid(*goal, "Border", {{side * back, top + 0.15f}, {side * (back + 1), top + 0.15f}, {side * (back + 1), kSky + 1},
                            {side * back, kSky + 1}},
          Color::Hex(0x4A5488), PITCH);
    // At the right end this spans x from 7.95 to 8.85 and y from -3.3 to -1.5. With its radius of
    // 0.3 the ball first touches it when its centre is at 7.65, already past the goal line at 7.5.
    Area(*goal, sensor, {side * (kPost + kEdge) / 2 + side * 0.2f, kGround + (kGoalHeight - 0.4f) / 2},
         {kEdge - kPost - 0.5f, kGoalHeight - 0.4f});
}

// Both areas share one name because leaving at the top and at the bottom are handled alike. The
// lower one spans y from -6.8 to -5.8, under the ground's bottom at -5.3.
void BuildOutAreas(Object& root) {
    Area(root, "OutSensor", {0, kSky + 0.5f}, {2 * kEdge + 4, 1});
    Area(root, "OutSensor", {0, kGround - 3}, {2 * kEdge + 4, 1});
}

// Side view, facing +x when `f` is 1 and -x when -1.
Picture BodyArt(int seat, float f) {
    const SeatStyle& s = SeatStyle::Of(seat);
    float h = kBodySize.y, w = kBodySize.x;
    // Only the standing leg is drawn here, set a little to the rear by -f; the kicking leg is its
    // own object with its own picture.
    return Picture{Shape::RoundedRect({0.18f, 0.5f}, 0.06f, kSkinDark).At({-f * 0.08f, -h / 2 + 0.25f}),
                   Shape::RoundedRect({0.2f, 0.12f}, 0.05f, kBoot).At({-f * 0.04f, -h / 2 + 0.06f}),
                   Shape::RoundedRect({w, 0.36f}, 0.1f, s.dark).At({0, -0.1f}),
                   Shape::RoundedRect({w, 0.62f}, 0.16f, s.color).Gradient(s.dark).Outline(s.dark, 0.04f).At({0, 0.3f}),
                   SeatArt::Mark(seat, 0.13f, Color::White(), s.dark).At({0, 0.32f})};
}

Picture HeadArt(float f) {
    // The dark pie covers 160 degrees at the back of the head: 100 to 260 when facing right, -80
    // to 80 when facing left.
    return Picture{Shape::Circle(kHeadRadius, kSkin).Outline(kSkinDark, 0.04f),
                   Shape::Pie(kHeadRadius, f > 0 ? 100 : -80, 160, kBoot).At({-f * 0.02f, 0.02f}),
                   Shape::Circle(0.07f, Color::White()).At({f * 0.14f, 0.02f}),
                   Shape::Circle(0.035f, kBoot).At({f * 0.17f, 0.02f})};
}

Picture LegArt(int seat, float f) {
    const SeatStyle& s = SeatStyle::Of(seat);
    // The shapes hang below the origin, because that point is the hip about which the leg object
    // turns. The capsules are laid out lengthwise along x, hence the quarter turn.
    return Picture{Shape::Capsule({kLegSize.y, kLegSize.x}, kSkin).Outline(kSkinDark, 0.03f).At({0, -kLegSize.y / 2}, 90),
                   Shape::Capsule({0.26f, kLegSize.x + 0.02f}, s.light).At({0, -kLegSize.y + 0.22f}, 90),
                   Shape::RoundedRect({0.34f, 0.16f}, 0.07f, kBoot).At({f * 0.07f, -kLegSize.y + 0.04f})};
}

Object* BuildFootballer(Object& root, const Spot& spot) {
    int seat = int(spot.seat);
    bool right = spot.x < 0;
    float f = right ? 1.0f : -1.0f;
    const SeatStyle& style = SeatStyle::Of(seat);
    // Half the body's height above the ground, at y = -2.675, so the round foot just rests on it.
    Object* o = TablePieces::Place(root, std::string(style.name) + "Player", {spot.x, kGround + kBodySize.y / 2});
    o->tag = "Player";
    auto* body = o->AddComponent<Rigidbody>(BodyType::DYNAMIC);
    body->SetMass(1);
    body->SetAngularDrag(2);
    // A torso over one round foot, so the figure rocks on it.
    auto* torso = o->AddComponent<BoxCollider>(Vec2{kBodySize.x - 0.1f, kBodySize.y - 2 * kFootRadius});
    // The 0.85 high box then spans -0.225 to 0.625 about the centre, its lower edge level with the
    // top of the foot circle below.
    torso->SetOffset({0, kFootRadius});
    torso->SetMaterial(kPlayerSurface);
    Object* foot = TablePieces::Place(*o, "Foot", {0, -kBodySize.y / 2 + kFootRadius});
    foot->AddComponent<CircleCollider>(kFootRadius)->SetMaterial(kPlayerSurface);
    TablePieces::Paint(*o, kFrontLayer[seat], BodyArt(seat, f))->shadow = true;

    Object* head = TablePieces::Place(*o, "Head", {0, kBodySize.y / 2 + kHeadRadius - 0.06f});
    head->AddComponent<CircleCollider>(kHeadRadius)->SetMaterial(kPlayerSurface);
    TablePieces::Paint(*head, kFrontLayer[seat], HeadArt(f));

    Object* marker = TablePieces::Place(*o, "PlayerIdentify", {0, kBodySize.y / 2 + 2 * kHeadRadius + 0.35f});
    TablePieces::Paint(*marker, kFrontLayer[seat], Picture{SeatArt::Mark(seat, 0.2f, style.color, Color::White())});

    Object* leg = TablePieces::Place(*o, "ShootingLeg", {0, kHip});
    // A body of its own lets the hinge swing the leg against the torso; as a mere child collider
    // it would be fixed to it.
    auto* legBody = leg->AddComponent<Rigidbody>(BodyType::DYNAMIC);
    legBody->SetMass(kLegMass);
    auto* legBox = leg->AddComponent<BoxCollider>(kLegSize);
    legBox->SetOffset({0, -kLegSize.y / 2});
    legBox->SetMaterial(kPlayerSurface);
    auto* hinge = leg->AddComponent<HingeJoint>();
    hinge->SetConnectedBody(body);
    hinge->SetMotorSpeed(kKickSpeed);
    hinge->SetMaxMotorTorque(kKickTorque);
    hinge->SetUseLimits(true);
    // The leg kicks counter-clockwise when facing right, where the joint angle falls.
    hinge->SetLimits(right ? -kKickReach : 0, right ? 0 : kKickReach);
    TablePieces::Paint(*leg, kFrontLayer[seat], LegArt(seat, f));

    auto* footballer = o->AddComponent<OddSoccerPlayer>();
    footballer->shootingLeg = leg;
    footballer->playerIdentify = marker;
    footballer->isFacingRight = right;
    footballer->muscleStanding = kMuscle;
    // Play writes this layer to the footballer's pictures, replacing whatever layer they were
    // painted with.
    footballer->sortingLayer = kFrontLayer[seat];
    return o;
}

Object* BuildBall(Object& root) {
    Object* ball = TablePieces::Place(root, "Ball", {});
    auto* body = ball->AddComponent<Rigidbody>(BodyType::DYNAMIC);
    body->SetMass(0.25f);
    body->SetLinearDrag(0.1f);
    body->SetAngularDrag(0.5f);
    ball->AddComponent<CircleCollider>(kBallRadius)->SetMaterial(kBallSurface);
    auto* trail = ball->AddComponent<TrailRenderer>();
    trail->sortingLayer = BALL;
    trail->time = 0.25f;
    trail->startWidth = 1.4f * kBallRadius;
    trail->startColor = Color::White().WithAlpha(0.3f);
    trail->endColor = Color::White().WithAlpha(0);
    Color patch = Color::Hex(0x2C3358);
    Picture art{Shape::Circle(kBallRadius, Color::White()).RadialGradient(Color::Hex(0xDDE3F2)).Outline(patch, 0.04f),
                Shape::Polygon({{0, 0.1f}, {-0.095f, 0.031f}, {-0.059f, -0.081f}, {0.059f, -0.081f}, {0.095f, 0.031f}},
                               patch)};
    // The dots lie at 90, 162, 234, 306 and 378 degrees, in line with the pentagon's corners.
    for (int i = 0; i < 5; ++i)
        art.shapes.push_back(Shape::Circle(0.05f, patch).At(Vec2::FromAngle(90.0f + 72.0f * float(i)) * 0.22f));
    TablePieces::Paint(*ball, BALL, std::move(art))->shadow = true;
    ball->AddComponent<OddSoccerBall>();
    return ball;
}

void BuildOverlay(Object& root, OddSoccerGameMaster& game) {
    Object* canvas = TableOverlay::MakeCanvas(root);
    game.canvas = canvas->GetComponent<Canvas>();
    for (const CornerSeat& s : kCornerSeats) {
        int seat = int(s.seat);
        // Kept as the Object, from which ButtonOf fetches the Button when it is needed.
        game.seats[size_t(seat)].control = &TableOverlay::SeatButton(*canvas, seat, s.control, s.facing)->object();
        game.seats[size_t(seat)].scoreText = TableOverlay::ScoreBadge(*canvas, seat, s.badge, s.facing);
    }
    game.bottomTimerText = TableOverlay::Clock(*canvas, "BottomTimer", kBottomClock, 0);
    game.topTimerText = TableOverlay::Clock(*canvas, "TopTimer", kTopClock, 180);
    // Standing over the goal it went into, as tall as the goal's mouth.
    game.goalPanelTrans = TableOverlay::GoalBanner(*canvas, kGoalHeight * TableOverlay::kPerWorldUnit,
                                                   (kPost + kEdge) / 2 * TableOverlay::kPerWorldUnit);
    TableOverlay::Guide guide = TableOverlay::GuideCard(
        *canvas, "Odd Soccer",
        {"Press your button to kick", "Let go of it to jump", "Get the ball into the goal you face"});
    game.guidePanelTrans = guide.panel;
    game.closeGuidePanelButton = guide.closeButton;
}

}  // namespace

void BuildOddSoccerTemplate(Object& root) {
    auto* game = root.AddComponent<OddSoccerGameMaster>();
    // Apart from the music, the keys are the names that the ball and the game pass to PlaySound,
    // so a renamed key has to change in both places.
    root.AddComponent<AudioManager>()->clips = {{"music", "music"},           {"whistle", "whistle"},
                                                {"whistle_high", "whistle_high"}, {"goal", "goal"},
                                                {"shoot_ball", "shoot_ball"}};
    BuildBackdrop(root);
    game->groundTrans = BuildGround(root);
    BuildGoal(root, -1, "LeftGoalSensor");
    BuildGoal(root, 1, "RightGoalSensor");
    BuildOutAreas(root);
    // Stored by seat number, so the order of kSpots does not matter.
    for (const Spot& spot : kSpots) game->playerTrans[size_t(spot.seat)] = BuildFootballer(root, spot);
    game->ballTrans = BuildBall(root);
    BuildOverlay(root, *game);
}

Picture OddSoccerIcon() {
    using namespace IconKit;
    return Add(Ball(kWhite, 0.22f, {0.2f, -0.22f}), Stickman(kYellow, {-0.16f, 0.08f}));
}

GameInfo OddSoccerInfo() { return GameInfo::Of("Odd Soccer", BuildOddSoccerTemplate, OddSoccerIcon); }

CP_REGISTER_GAME(ODDY_SOCCER, OddSoccerInfo)

}  // namespace cp
