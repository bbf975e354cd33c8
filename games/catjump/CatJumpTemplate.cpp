/*
 * Builds the whole cat-jump scene under one root object and hands the game master what it needs to
 * run it. BuildCatJumpTemplate adds the master first, because the helpers write the objects they
 * make into its fields: the backdrop, the kill line, the buttons and the labels. Walls, ground and
 * brick courses are placed straight away, while platforms and cats are only stored as templates to
 * be made later. Colliders, pictures and spawn heights are worked out from the same size
 * constants, so changing one of those shifts them together.
 */
#include "games/catjump/CatJumpTemplate.h"

#include <cmath>
#include <string>

#include "games/catjump/Cat.h"
#include "games/catjump/CatJumpGameMaster.h"
#include "games/catjump/PlatformCatJump.h"
#include "games/catjump/ShaftCourses.h"
#include "games/common/FollowCamera.h"
#include "games/common/SeatArt.h"
#include "games/common/TableOverlay.h"
#include "games/common/TablePieces.h"
#include "match/GameRegistry.h"
#include "panels/IconKit.h"
#include "platform/core/Object.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/base/SeatStyle.h"
#include "platform/overlay/Button.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "services/AudioManager.h"

namespace cp {

namespace {

// The tower, in world units: the shaft between the walls, the ground under it.
constexpr float kShaft = 6.6f;
// The start is measured from this height: the ground's collider ends here, the cats' centres start
// at -3.63 and platformStartPos is at -1.5.
constexpr float kGroundTop = -4.0f;
constexpr Vec2 kPlatformSize{2.2f, 0.3f};
constexpr Vec2 kCatSize{0.7f, 0.7f};
constexpr float kCatMass = 0.44f;  // a push of 220 N for one step: 10 m/s, about 5 units high
constexpr float kBrickRow = 1.25f;
constexpr float kTowerHeight = 1600;

// Drawing order from back to front. The kill line lies over the cats, so a falling cat sinks
// behind the spikes.
enum Layer { BACK = -20, BRICKS = -19, GROUND = -5, PLATFORMS = 0, CATS = 2, ARROWS = 3, DANGER = 5 };

const Color kSkyTop = Color::Hex(0x2C3358);
const Color kSkyBottom = Color::Hex(0x1E2240);
const Color kPanel = Color::Hex(0x161A33);
const Color kStone = Color::Hex(0x4A5488);
const Color kStoneDark = Color::Hex(0x343C66);
const Color kWood = Color::Hex(0xC98A4B);
const Color kWoodDark = Color::Hex(0x7A4E25);
const Color kGrass = Color::Hex(0x7EE0A4);

// For the surfaces a cat stands on and for the cats themselves. The walls take kSlick instead, so
// a cat pressed against one is not held up by friction.
constexpr PhysicsMaterial kGrip{0.8f, 0};
constexpr PhysicsMaterial kSlick{0, 0};

struct SeatLayout {
    PLAYER seat;
    Vec2 button, badge;  // overlay
    float facing;
};
// Rows may stand in any order, since BuildOverlay indexes by the seat's value. BLUE and YELLOW sit
// along the bottom edge, RED and GREEN along the top, turned by 180 to read from there. This is
// not the arrangement of kCornerSeats, where BLUE and GREEN share the bottom.
const SeatLayout kSeats[] = {
    {PLAYER::BLUE, {-850, -440}, {-836, -262}, 0},
    {PLAYER::RED, {850, 440}, {836, 262}, 180},
    {PLAYER::YELLOW, {850, -440}, {836, -262}, 0},
    {PLAYER::GREEN, {-850, 440}, {-836, 262}, 180},
};
// Indexed by seat number. The points are 2 apart and a cat is 0.7 wide, so 1.3 stays free between
// neighbours.
const float kSpawnX[] = {-3, -1, 1, 3};

// The view's backdrop, moved with the view: the sky of the shaft and the dark side panels the seats sit on.
void BuildBackground(Object& root, CatJumpGameMaster& game) {
    Object* back = TablePieces::Place(root, "Background", {});
    // Half the width is 8.9, so each side panel is 8.9 - 6.6 = 2.3 wide and centred 7.75 from the
    // middle, its inner edge meeting the wall.
    float w = 2 * 8.9f, h = 10.2f, side = 8.9f - kShaft;
    TablePieces::Paint(*back, BACK,
                       Picture{Shape::Rect({w, h}, kSkyTop).Gradient(kSkyBottom),
                               Shape::Rect({side, h}, kPanel).At({-kShaft - side / 2, 0}),
                               Shape::Rect({side, h}, kPanel).At({kShaft + side / 2, 0}),
                               Shape::Rect({0.08f, h}, kStone).At({-kShaft, 0}),
                               Shape::Rect({0.08f, h}, kStone).At({kShaft, 0})});
    game.backgroundTrans = back;
}

// Faint brick courses on the shaft's walls, laid once per course in the world's
// rows, so the shaft visibly slides down as the view climbs.
Picture BrickCourses() {
    Picture p;
    const Color mortar = Color::White().WithAlpha(0.035f);
    // Thirteen rows reach from -7.5 to 8.75, counting the upright joints of the top one.
    // ShaftCourses leaves the picture up to 2.5 below the view's centre, which still covers 6.25
    // above it, more than the backdrop's half height of 5.1.
    for (int row = -6; row <= 6; ++row) {
        float y = float(row) * kBrickRow;
        p.shapes.push_back(Shape::Rect({2 * kShaft, 0.05f}, mortar).At({0, y}));
        // Odd rows are shifted by half a brick of 2.2, so the pattern repeats every two rows.
        // Comparing with 0 also works for negative rows, where -5 % 2 is -1.
        float shift = row % 2 == 0 ? 0 : 1.1f;
        for (float x = -kShaft + shift; x < kShaft; x += 2.2f)
            p.shapes.push_back(Shape::Rect({0.05f, kBrickRow}, mortar).At({x, y + kBrickRow / 2}));
    }
    return p;
}

void BuildShaft(Object& root) {
    for (float side : {-1.0f, 1.0f}) {
        // The centre lies half a wall's thickness outside the shaft, which puts the inner face
        // exactly at kShaft. In height the wall runs from -20 to 1580.
        Object* wall = TablePieces::Place(root, "Wall", {side * (kShaft + 0.5f), kTowerHeight / 2 - 20});
        wall->AddComponent<BoxCollider>(Vec2{1, kTowerHeight})->SetMaterial(kSlick);
    }
    Object* ground = TablePieces::Place(root, "Ground", {0, kGroundTop - 0.5f});
    // Platforms get this layer too and the walls are not given it, so a search of the layer can
    // tell footing from wall.
    ground->layer = Cat::kGroundLayer;
    ground->AddComponent<BoxCollider>(Vec2{2 * kShaft, 1})->SetMaterial(kGrip);
    TablePieces::Paint(*ground, GROUND,
                       Picture{Shape::Rect({2 * kShaft, 1}, kStone).Gradient(kStoneDark),
                               Shape::Rect({2 * kShaft, 0.14f}, kGrass).At({0, 0.43f})});
}

// Runs for each platform made from the template. The component sits on the root, the collider and
// picture on a child; PlatformCatJump finds them by searching its children, so parts added below
// the root are switched along with them.
void BuildPlatform(Object& root) {
    root.AddComponent<PlatformCatJump>();
    Object* solid = TablePieces::Place(root, "Platform", {});
    solid->layer = Cat::kGroundLayer;
    solid->AddComponent<BoxCollider>(kPlatformSize)->SetMaterial(kGrip);
    auto* look = TablePieces::Paint(
        *solid, PLATFORMS,
        Picture{Shape::RoundedRect(kPlatformSize, 0.12f, kWood).Gradient(kWoodDark).Outline(kWoodDark, 0.04f),
                Shape::RoundedRect({kPlatformSize.x - 0.12f, 0.08f}, 0.04f, kGrass).At({0, kPlatformSize.y / 2 - 0.03f})});
    look->shadow = true;
}

// Shapes are painted in list order: tail and ears come first so that the body covers their roots,
// then the face and the seat's mark go on top.
Picture CatPicture(int seat) {
    const SeatStyle& s = SeatStyle::Of(seat);
    const Color ink = Color::Hex(0x1E2240);
    const Color pink = Color::Hex(0xF0609E);
    float w = kCatSize.x, h = kCatSize.y;
    return Picture{
        Shape::Capsule({0.5f, 0.1f}, s.color).Outline(s.dark, 0.04f).At({0.38f, -0.05f}, 70),
        Shape::Polygon({{-0.32f, 0.2f}, {-0.28f, 0.5f}, {-0.08f, 0.3f}}, s.color).Outline(s.dark, 0.04f),
        Shape::Polygon({{0.32f, 0.2f}, {0.28f, 0.5f}, {0.08f, 0.3f}}, s.color).Outline(s.dark, 0.04f),
        Shape::RoundedRect({w, h}, 0.3f, s.light).Gradient(s.color).Outline(s.dark, SeatArt::kOutline),
        Shape::Ellipse({0.1f, 0.14f}, ink).At({-0.14f, 0.1f}),
        Shape::Ellipse({0.1f, 0.14f}, ink).At({0.14f, 0.1f}),
        Shape::Polygon({{-0.05f, -0.01f}, {0.05f, -0.01f}, {0, -0.06f}}, pink),
        SeatArt::Mark(seat, 0.1f, Color::White(), s.dark).At({0, -0.2f}),
    };
}

// Points straight up, from 0.5 above the object's centre to the tip at 1.28. That centre is also
// the cat's, so turning the arrow object swings the arrow around the cat, clear of its body.
Picture ArrowPicture(int seat) {
    const SeatStyle& s = SeatStyle::Of(seat);
    return Picture{Shape::Capsule({0.6f, 0.1f}, Color::White().WithAlpha(0.9f)).Outline(s.dark, 0.03f).At({0, 0.8f}, 90),
                   Shape::Polygon({{0, 1.28f}, {-0.17f, 1.04f}, {0.17f, 1.04f}}, Color::White()).Outline(s.dark, 0.03f)};
}

// Returns the function that builds one seat's cat. The seat is captured by value because the
// function is kept after the loop variable it came from is gone.
Template CatTemplate(int seat) {
    return [seat](Object& root) {
        // A kinematic body is not moved by gravity or pushes, so a new cat stays at its spawn
        // point as long as it keeps this type.
        auto* body = root.AddComponent<Rigidbody>(BodyType::KINEMATIC);
        body->SetFixedRotation(true);
        body->SetMass(kCatMass);
        // The box is 0.54 wide and the edge radius adds 0.08 on each side, which gives the
        // picture's 0.7 with rounded corners.
        auto* box = root.AddComponent<BoxCollider>(Vec2{kCatSize.x - 0.16f, kCatSize.y - 0.16f});
        box->SetEdgeRadius(0.08f);
        box->SetMaterial(kGrip);
        auto* look = TablePieces::Paint(root, CATS, CatPicture(seat));
        look->shadow = true;
        Object* arrow = TablePieces::Place(root, "JumpDirection", {});
        TablePieces::Paint(*arrow, ARROWS, ArrowPicture(seat));
        auto* cat = root.AddComponent<Cat>();
        cat->jumpDirectionTrans = arrow;
        // Both points lie on the cat's bottom edge, 0.22 either side of the middle, so one can
        // still be over a platform when the other has passed its end.
        cat->m_GroundCheck_1 = TablePieces::Place(root, "GroundCheck1", {-0.22f, -kCatSize.y / 2});
        cat->m_GroundCheck_2 = TablePieces::Place(root, "GroundCheck2", {0.22f, -kCatSize.y / 2});
    };
}

// The kill line: a trigger along the view's bottom edge, drawn as a row of spikes under a warning glow.
void BuildDeadSensor(Object& root, CatJumpGameMaster& game) {
    // The trigger's top starts at -4.8, below the ground's surface at -4, so cats standing on the
    // ground do not touch it.
    Object* sensor = TablePieces::Place(root, "Sensor", {0, -5});
    sensor->AddComponent<BoxCollider>(Vec2{2 * kShaft, 0.4f})->SetTrigger(true);
    Picture danger{Shape::Rect({2 * kShaft, 0.9f}, Color::Hex(0xEB5757, 0.28f)).Gradient(Color::Hex(0xEB5757, 0), 90).At({0, 0.45f})};
    // Spikes 0.36 wide in steps of 0.4, from -6.4 to 6.4. Their tips reach 0.3 above the line but
    // the trigger only 0.2, so a cat dips a little into the spikes before it touches the trigger.
    for (float x = -kShaft + 0.2f; x < kShaft; x += 0.4f)
        danger.shapes.push_back(Shape::Polygon({{x - 0.18f, 0}, {x + 0.18f, 0}, {x, 0.3f}}, Color::Hex(0xC9D6FF)).Outline(kStoneDark, 0.03f));
    TablePieces::Paint(*sensor, DANGER, danger);
    game.deadSensorTrans = sensor;
}

void BuildOverlay(Object& root, CatJumpGameMaster& game) {
    Object* canvas = TableOverlay::MakeCanvas(root);
    for (const SeatLayout& layout : kSeats) {
        int seat = int(layout.seat);
        // The master is given the button's object, not the button, so that the control can be
        // shown or hidden as a whole.
        game.seats[size_t(seat)].control = &TableOverlay::SeatButton(*canvas, seat, layout.button, layout.facing, 150)->object();
        game.seats[size_t(seat)].scoreText = TableOverlay::ScoreBadge(*canvas, seat, layout.badge, layout.facing);
    }
    game.bottomTimerText = TableOverlay::Clock(*canvas, "BottomTimer", {-836, -150}, 0);
    game.topTimerText = TableOverlay::Clock(*canvas, "TopTimer", {836, 150}, 180);
}

}  // namespace

void BuildCatJumpTemplate(Object& root) {
    auto* game = root.AddComponent<CatJumpGameMaster>();
    // Sounds are asked for by the first name of each pair, as PartyGameMaster::StartRound does
    // with "music", so a renamed key must change at its callers too.
    root.AddComponent<AudioManager>()->clips = {{"music", "music"}, {"go", "go"},       {"victory", "victory"},
                                                {"jump", "jump"},   {"score", "score"}, {"die", "die"}};
    // Nothing is painted on this object; it only sets the pace. The camera copies its height and
    // keeps its own x, so the view climbs without swaying.
    Object* fly = TablePieces::Place(root, "AutoFlyObject", {});
    game->autoFlyObject = fly;
    auto* view = root.AddComponent<FollowCamera>();
    view->target = fly;
    view->alongX = false;
    view->alongY = true;
    game->followCamera = view;
    BuildBackground(root, *game);
    Object* courses = TablePieces::Place(root, "Courses", {});
    TablePieces::Paint(*courses, BRICKS, BrickCourses());
    // One step is two rows, 2.5 units, because the brick pattern repeats only every second row.
    // With the default of 1.25 the upright joints would jump sideways by 1.1 at each step.
    courses->AddComponent<ShaftCourses>()->courseHeight = 2 * kBrickRow;
    BuildShaft(root);
    BuildDeadSensor(root, *game);
    game->platformTemplate = BuildPlatform;
    game->platformStartPos = {0, kGroundTop + 2.5f};
    // Templates and spawn points are filled in the same order, so one seat number indexes both.
    // The spawn height is -4 + 0.35 + 0.02 = -3.63; the 0.02 keeps a cat from starting inside the
    // ground.
    for (int seat = 0; seat < 4; ++seat) {
        game->catTemplates[size_t(seat)] = CatTemplate(seat);
        game->sprawnPoints.push_back(TablePieces::Place(root, "SprawnPoint", {kSpawnX[seat], kGroundTop + kCatSize.y / 2 + 0.02f}));
    }
    BuildOverlay(root, *game);
}

Picture CatJumpIcon() {
    using namespace IconKit;
    // The ears come before the head, which covers their lower ends.
    return {Out(Shape::Polygon({{-0.3f, 0.1f}, {-0.26f, 0.44f}, {-0.06f, 0.22f}}, kOrange)),
            Out(Shape::Polygon({{0.3f, 0.1f}, {0.26f, 0.44f}, {0.06f, 0.22f}}, kOrange)),
            Out(Shape::Ellipse({0.72f, 0.6f}, kOrange)).At({0, -0.02f}),
            Shape::Ellipse({0.1f, 0.14f}, kInk).At({-0.14f, 0.02f}), Shape::Ellipse({0.1f, 0.14f}, kInk).At({0.14f, 0.02f}),
            Shape::Polygon({{-0.05f, -0.1f}, {0.05f, -0.1f}, {0, -0.16f}}, kPink)};
}

// The builder goes in as a function, so describing the game here does not build its scene.
GameInfo CatJumpInfo() { return GameInfo::Of("Cat Jump", BuildCatJumpTemplate, CatJumpIcon); }

CP_REGISTER_GAME(CAT_JUMP, CatJumpInfo)

}  // namespace cp
