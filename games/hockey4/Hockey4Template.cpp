#include "games/hockey4/Hockey4Template.h"

#include <string>
#include <vector>

#include "games/common/SeatArt.h"
#include "games/common/TableOverlay.h"
#include "games/common/TablePieces.h"
#include "games/common/TargetJointPaddle.h"
#include "games/hockey4/Hockey4GameMaster.h"
#include "games/hockey4/Hockey4_Buck.h"
#include "games/hockey4/Hockey4_PaddleTouchpad.h"
#include "games/hockey4/Hockey4_PitchBorder.h"
#include "match/GameRegistry.h"
#include "panels/IconKit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/overlay/Canvas.h"
#include "platform/physics/CircleCollider.h"
#include "platform/draw/Glow.h"
#include "platform/core/Object.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/base/SeatStyle.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/overlay/TouchPad.h"
#include "platform/draw/TrailRenderer.h"
#include "services/AudioManager.h"

namespace cp {

namespace {

// The table, in world units from its centre: the BLUE pair defends the right goal, the RED pair the left.
constexpr float kHalfW = 6.3f;  // inside of the rim
constexpr float kHalfH = 3.9f;
constexpr float kRim = 0.3f;
constexpr float kChamfer = 0.7f;  // cut corners, so the puck never sticks in one
constexpr float kMouth = 1.4f;    // half the goal's opening
constexpr float kPocket = 0.8f;   // how deep the goal goes behind the rim line
constexpr float kPocketWall = 0.25f;
constexpr float kMalletRadius = 0.5f;
constexpr float kPuckRadius = 0.36f;
constexpr float kCentreGap = 0.55f;  // a mallet stays this far on its own side of the centre line
constexpr float kOverlap = 0.7f;     // partners' areas overlap this much across the middle

// Heavy mallets on a soft spring: a finger's pull is followed within about
// a quarter of a second, and a bot's mallet runs at a pace set by how far
// ahead of it the bot puts its target, so a faster bot strikes harder.
// A light puck that glides far and comes off the rim with most of its speed.
constexpr TargetJointPaddle::Tuning kMalletTuning{
    .mass = 2, .linearDrag = 0.3f, .frequency = 4, .dampingRatio = 0.8f, .maxForce = 400};
constexpr PhysicsMaterial kRimSurface{0.05f, 0.9f};
constexpr PhysicsMaterial kMalletSurface{0.1f, 0.5f};
constexpr PhysicsMaterial kPuckSurface{0.05f, 0.9f};
constexpr float kPuckDrag = 0.25f;

enum Layer { FLOOR = -10, MARKINGS = -9, RIM = 0, MALLETS = 1, PUCK = 2 };

const Color kRimRest = Color::Hex(0x4A5488);
const Color kMarking = Color::White().WithAlpha(0.09f);

struct Seat {
    PLAYER seat;
    Vec2 start;
    Vec2 pad, badge;  // overlay
    float facing;
};
const Seat kSeats[] = {
    {PLAYER::BLUE, {4.2f, -1.9f}, {840, -400}, {330, -482}, 0},
    {PLAYER::RED, {-4.2f, 1.9f}, {-840, 400}, {-330, 482}, 180},
    {PLAYER::YELLOW, {4.2f, 1.9f}, {840, 400}, {330, 482}, 180},
    {PLAYER::GREEN, {-4.2f, -1.9f}, {-840, -400}, {-330, -482}, 0},
};

void BuildFloor(Object& root) {
    Vec2 field{2 * kHalfW, 2 * kHalfH};
    Object* floor = TablePieces::Place(root, "Table", {});
    Picture table{Shape::RoundedRect(field + Vec2{2 * kRim + 0.4f, 2 * kRim + 0.4f}, 0.9f, Color::Hex(0x1B2040))};
    TablePieces::AddSplitField(table, {kHalfW, kHalfH}, int(PLAYER::RED), int(PLAYER::BLUE), 0.07f);
    TablePieces::Paint(*floor, FLOOR, std::move(table));
    Object* marks = TablePieces::Place(root, "Markings", {});
    Picture lines{Shape::Rect({0.08f, 2 * kHalfH}, kMarking), Shape::Ring(1.5f, 1.42f, kMarking),
                  Shape::Circle(0.16f, kMarking)};
    for (float side : {-1.0f, 1.0f}) {
        lines.shapes.push_back(Shape::Pie(1.9f, side > 0 ? 90 : -90, 180, kMarking).At({side * kHalfW, 0}));
        for (float y : {-2.0f, 2.0f}) lines.shapes.push_back(Shape::Ring(0.5f, 0.44f, kMarking).At({side * 3.2f, y}));
    }
    TablePieces::Paint(*marks, MARKINGS, std::move(lines));
}

// One lit piece of the rim: an outline in world units, drawn white and tinted.
void RimPiece(Object& root, std::vector<Vec2> outline, Color lit) {
    Object* piece = TablePieces::Place(root, "Rim", {});
    piece->AddComponent<PolygonCollider>(outline)->SetMaterial(kRimSurface);
    auto* art = TablePieces::Paint(
        *piece, RIM, Picture{Shape::Polygon(outline, Color::White()).Outline(Color::Hex(0xC9D6FF), 0.04f)});
    art->color = kRimRest;
    auto* border = piece->AddComponent<Hockey4_PitchBorder>();
    border->brightColor = lit;
}

void BuildRim(Object& root) {
    const float x0 = kHalfW, y0 = kHalfH, x1 = kHalfW + kRim, y1 = kHalfH + kRim;
    for (float sx : {-1.0f, 1.0f}) {
        // Whose half: the rim lights in that pair's colour.
        Color lit = SeatStyle::Of(int(sx > 0 ? PLAYER::BLUE : PLAYER::RED)).light;
        for (float sy : {-1.0f, 1.0f}) {
            // Long sides: two pieces from the centre line to the corner cut.
            float along = (x0 - kChamfer) / 2;
            for (int i = 0; i < 2; ++i) {
                float a = sx * along * i, b = sx * along * (i + 1);
                RimPiece(root, {{a, sy * y0}, {b, sy * y0}, {b, sy * y1}, {a, sy * y1}}, lit);
            }
            // The corner cut.
            RimPiece(root,
                     {{sx * (x0 - kChamfer), sy * y0},
                      {sx * x0, sy * (y0 - kChamfer)},
                      {sx * x1, sy * (y0 - kChamfer)},
                      {sx * x1, sy * y1},
                      {sx * (x0 - kChamfer), sy * y1}},
                     lit);
            // The end, from the corner cut to the goal's post.
            RimPiece(root,
                     {{sx * x0, sy * kMouth},
                      {sx * x0, sy * (y0 - kChamfer)},
                      {sx * x1, sy * (y0 - kChamfer)},
                      {sx * x1, sy * kMouth}},
                     lit);
        }
    }
}

void BuildGoal(Object& root, float side, const char* name) {
    const float mouth = kHalfW, back = kHalfW + kPocket;
    Color frame = Color::Hex(0x343C66);
    auto wall = [&](Vec2 centre, Vec2 size) {
        Object* w = TablePieces::Place(root, "GoalWall", centre);
        w->AddComponent<BoxCollider>(size)->SetMaterial(kRimSurface);
        TablePieces::Paint(*w, RIM, Picture{Shape::Rect(size, frame).Outline(Color::Hex(0x8AB8FF, 0.5f), 0.03f)});
    };
    float depth = kPocket + kPocketWall + kRim;
    for (float sy : {-1.0f, 1.0f})
        wall({side * (mouth + depth / 2), sy * (kMouth + kPocketWall / 2)}, {depth, kPocketWall});
    wall({side * (back + kPocketWall / 2), 0}, {kPocketWall, 2 * kMouth + 2 * kPocketWall});
    Object* net = TablePieces::Place(root, "Net", {side * (mouth + kPocket / 2), 0});
    TablePieces::Paint(*net, MARKINGS, Picture{Shape::Rect({kPocket, 2 * kMouth}, Color::Hex(0x12152B))});
    // A strip along the back of the pocket: it counts once the puck is all but in.
    Object* goal = TablePieces::Place(root, name, {side * (back - 0.05f), 0});
    goal->AddComponent<BoxCollider>(Vec2{0.1f, 2 * kMouth})->SetTrigger(true);
}

Object* BuildMallet(Object& root, const Seat& s) {
    int seat = int(s.seat);
    std::string name = SeatStyle::Of(seat).name;
    Object* mallet = TablePieces::Place(root, name + "Paddle", s.start);
    TargetJointPaddle::Equip(*mallet, kMalletTuning);
    mallet->AddComponent<CircleCollider>(kMalletRadius)->SetMaterial(kMalletSurface);
    TablePieces::Paint(*mallet, MALLETS, SeatArt::Mallet(seat, kMalletRadius))->shadow = true;
    auto* paddle = mallet->AddComponent<Hockey4_PaddleTouchpad>();
    // Its own half, and its own side of it with some overlap across the middle.
    bool right = s.start.x > 0, top = s.start.y > 0;
    float xNear = right ? kCentreGap : -kCentreGap,
          xFar = right ? kHalfW - kMalletRadius - 0.05f : -(kHalfW - kMalletRadius - 0.05f);
    float yNear = top ? -kOverlap : kOverlap, yFar = top ? kHalfH - kMalletRadius : -(kHalfH - kMalletRadius);
    paddle->leftLimitTrans = TablePieces::Place(root, name + "Left", {std::min(xNear, xFar), s.start.y});
    paddle->rightLimitTrans = TablePieces::Place(root, name + "Right", {std::max(xNear, xFar), s.start.y});
    paddle->bottomLimitTrans = TablePieces::Place(root, name + "Bottom", {s.start.x, std::min(yNear, yFar)});
    paddle->topLimitTrans = TablePieces::Place(root, name + "Top", {s.start.x, std::max(yNear, yFar)});
    paddle->loneBottomLimitTrans = TablePieces::Place(root, name + "LoneBottom", {s.start.x, -(kHalfH - kMalletRadius)});
    paddle->loneTopLimitTrans = TablePieces::Place(root, name + "LoneTop", {s.start.x, kHalfH - kMalletRadius});
    return mallet;
}

Object* BuildPuck(Object& root) {
    Object* puck = TablePieces::Place(root, "Buck", {});
    auto* body = puck->AddComponent<Rigidbody>(BodyType::DYNAMIC);
    body->SetGravityScale(0);
    body->SetLinearDrag(kPuckDrag);
    body->SetAngularDrag(1);
    body->SetBullet(true);
    puck->AddComponent<CircleCollider>(kPuckRadius)->SetMaterial(kPuckSurface);
    auto* trail = puck->AddComponent<TrailRenderer>();
    trail->sortingLayer = PUCK;
    trail->time = 0.2f;
    trail->startWidth = 1.4f * kPuckRadius;
    trail->startColor = Color::Hex(0xFFE69A, 0.4f);
    trail->endColor = Color::Hex(0xFFE69A, 0);
    auto* glow = puck->AddComponent<Glow>();
    glow->sortingLayer = PUCK;
    glow->radius = 1.1f;
    glow->color = Color::Hex(0xC9D6FF, 0.3f);
    auto* art = TablePieces::Paint(*puck, PUCK,
                                   Picture{Shape::Circle(kPuckRadius, Color::White())
                                               .RadialGradient(Color::Hex(0xEEF1FA))
                                               .Outline(Color::Hex(0x8AB8FF), 0.05f),
                                           Shape::Ring(0.62f * kPuckRadius, 0.5f * kPuckRadius, Color::Hex(0xC9D6FF))});
    art->shadow = true;
    puck->AddComponent<Hockey4_Buck>()->brightColor = Color::Hex(0xFFE69A);
    return puck;
}

void BuildOverlay(Object& root, Hockey4GameMaster& game) {
    Object* canvas = TableOverlay::MakeCanvas(root);
    game.canvas = canvas->GetComponent<Canvas>();
    for (const Seat& s : kSeats) {
        int seat = int(s.seat);
        auto* pad =
            TableOverlay::Place(*canvas, std::string(SeatStyle::Of(seat).name) + "Pad", s.pad, {220, 260}, s.facing)
                ->AddComponent<TouchPad>();
        pad->SetSeat(seat);
        game.seats[size_t(seat)].control = &pad->object();
        game.seats[size_t(seat)].scoreText = TableOverlay::ScoreBadge(*canvas, seat, s.badge, s.facing);
    }
    game.bottomTimerText = TableOverlay::Clock(*canvas, "BottomTimer", {0, -482}, 0);
    game.topTimerText = TableOverlay::Clock(*canvas, "TopTimer", {0, 482}, 180);
    // A banner as long as the goal mouth, across the net it stands over.
    game.goalPanelTrans =
        TableOverlay::GoalBanner(*canvas, kMouth * 2 * TableOverlay::kPerWorldUnit, (kHalfW + kPocket / 2) * TableOverlay::kPerWorldUnit);
}

}  // namespace

void BuildHockey4Template(Object& root) {
    auto* game = root.AddComponent<Hockey4GameMaster>();
    root.AddComponent<AudioManager>()->clips = {{"music", "music"}, {"whistle", "whistle"}, {"kach", "kach"}};
    BuildFloor(root);
    BuildRim(root);
    BuildGoal(root, -1, "LeftGoal");
    BuildGoal(root, 1, "RightGoal");
    for (const Seat& s : kSeats) {
        game->playerPoints[size_t(s.seat)] =
            TablePieces::Place(root, std::string(SeatStyle::Of(int(s.seat)).name) + "Point", s.start);
        game->playerTrans[size_t(s.seat)] = BuildMallet(root, s);
    }
    game->buckTrans = BuildPuck(root);
    BuildOverlay(root, *game);
}

Picture Hockey4Icon() {
    using namespace IconKit;
    return {Shape::Ring(0.42f, 0.38f, kWhite.WithAlpha(0.35f)),
            Out(Shape::Circle(0.16f, kRed)).At({-0.2f, 0.18f}), Shape::Circle(0.08f, kRed.Darker(0.25f)).At({-0.2f, 0.18f}),
            Out(Shape::Circle(0.16f, kBlue)).At({0.22f, -0.16f}), Shape::Circle(0.08f, kBlue.Darker(0.25f)).At({0.22f, -0.16f}),
            Out(Shape::Circle(0.09f, kInk)).At({0.02f, 0.0f})};
}

GameInfo Hockey4Info() { return GameInfo::Of("Hockey", BuildHockey4Template, Hockey4Icon); }

CP_REGISTER_GAME(HOCKEY_4, Hockey4Info)

}  // namespace cp
