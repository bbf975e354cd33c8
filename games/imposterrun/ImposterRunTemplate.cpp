/*
 * Builds the whole race as one object tree under the given root and registers it as a game. The
 * fixed scenery is made at once: slabs, obstacles, coins and door, laid out along x in world
 * units. Runners are only described, as one template per seat that the game master holds. One pace
 * object ties the moving parts together, since the camera and the backdrop both target it and the
 * game master keeps a handle to it. The game master is added first because later steps fill in its
 * fields or take it as an argument.
 */
#include "games/imposterrun/ImposterRunTemplate.h"

#include <string>

#include "games/common/FollowCamera.h"
#include "games/common/SeatArt.h"
#include "games/common/TableOverlay.h"
#include "games/common/TablePieces.h"
#include "games/flapcore/FlapBody.h"
#include "games/flapcore/FlapHud.h"
#include "games/flapcore/KillLine.h"
#include "games/imposterrun/CameraController.h"
#include "games/imposterrun/Imposter.h"
#include "games/imposterrun/ImposterRunGameMaster.h"
#include "match/GameRegistry.h"
#include "panels/IconKit.h"
#include "platform/core/Object.h"
#include "platform/draw/Glow.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/base/SeatStyle.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Label.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "services/AudioManager.h"
#include "services/TextureAnimator.h"

namespace cp {

namespace {

enum Layer { BACK = -10, DECOR = -9, CORRIDOR = 0, PICKUPS = 1, RUNNERS = 2 };

// The corridor, in world units: floor and ceiling 5.2 apart, from the start to past the door.
constexpr float kInner = 2.6f;
// Slab thickness. The slab centres lie at 2.6 + 0.4 = 3.0 from the middle, so the inner faces stay
// at 2.6 whatever the thickness.
constexpr float kSlab = 0.8f;
constexpr float kCorridorStart = -15;
constexpr float kCorridorEnd = 215;
// Has to divide the corridor evenly: 230 / 23 gives ten panels. With an uneven length the last
// panel would stick out past the end of the collider.
constexpr float kSegment = 23;  // drawn in pieces of this length
constexpr float kDoorX = 201;
// The foremost runner starts at -3.1, so at speed 5 it has a little over three seconds of open
// corridor before the first spikes.
constexpr float kCourseStart = 14;
constexpr float kCourseEnd = 188;

constexpr Vec2 kBlock{1.0f, 1.6f};
constexpr float kSpikeHeight = 0.55f;
constexpr float kCoinRadius = 0.2f;

constexpr Vec2 kRunnerBox{0.5f, 0.75f};
constexpr float kRunnerGravity = 3;
// Also the pace object's top speed, so at full speed the pace matches a runner that is not held up
// and does not gain on it.
constexpr float kRunnerSpeed = 5;
constexpr Vec2 kSensorBox{0.2f, 0.5f};

// By seat. Starts 0.8 apart with runners 0.5 wide leave 0.3 between neighbours, and y = 0 is
// midway between floor and ceiling.
const Vec2 kStarts[] = {{-5.5f, 0}, {-4.7f, 0}, {-3.9f, 0}, {-3.1f, 0}};

const Color kBackTop = Color::Hex(0x1E2240);
const Color kBackLow = Color::Hex(0x2C3358);
const Color kSlabFill = Color::Hex(0x4A5488);
const Color kSlabEdge = Color::Hex(0x343C66);
const Color kBlockFill = Color::Hex(0x8A93C0);
const Color kBlockEdge = Color::Hex(0x5A6390);
const Color kSpike = Color::Hex(0xEB5757);
const Color kSpikeEdge = Color::Hex(0x9E2B2B);
const Color kCoin = Color::Hex(0xF2C94C);
const Color kVisor = Color::Hex(0x8FD3F5);

// ---------------------------------------------------------------- corridor

void BuildBackdrop(Object& root, Object& pace) {
    Object* back = TablePieces::Place(root, "Backdrop", {});
    Picture p{Shape::Rect({19, 11}, kBackTop).Gradient(kBackLow)};
    const Vec2 stars[] = {{-7.4f, 1.4f}, {-4.6f, -0.8f}, {-1.9f, 1.9f}, {0.8f, -1.5f}, {3.3f, 0.9f}, {6.1f, -0.4f}, {7.9f, 1.7f}};
    for (Vec2 s : stars) p.shapes.push_back(Shape::Star(4, 0.08f, 0.03f, Color::White().WithAlpha(0.3f)).At(s));
    TablePieces::Paint(*back, BACK, std::move(p));
    // Tied to the same object the view follows; the picture is only 19 wide, against a corridor
    // 230 long.
    back->AddComponent<CameraController>()->targetObject = &pace;
}

// Each slab is one collider over the full length, so a runner meets no seams, while the picture is
// cut into panels that carry no collider of their own.
void BuildSlabs(Object& root) {
    for (float sign : {-1.0f, 1.0f}) {
        float y = sign * (kInner + kSlab / 2);
        Object* slab = TablePieces::Place(root, sign < 0 ? "Floor" : "Ceiling", {(kCorridorStart + kCorridorEnd) / 2, y});
        slab->AddComponent<BoxCollider>(Vec2{kCorridorEnd - kCorridorStart, kSlab})->SetMaterial({0, 0});
        for (float x = kCorridorStart; x < kCorridorEnd; x += kSegment) {
            Object* piece = TablePieces::Place(root, "Panel", {x + kSegment / 2, y});
            // The light strip lies along the face towards the corridor: the minus sign puts it at
            // the top of the floor and at the bottom of the ceiling.
            Picture art{Shape::Rect({kSegment, kSlab}, kSlabFill).Gradient(kSlabEdge, sign < 0 ? -90.0f : 90.0f),
                        Shape::Rect({kSegment, 0.07f}, Color::Hex(0xC9D6FF, 0.35f)).At({0, -sign * (kSlab / 2 - 0.035f)})};
            for (float s = 1; s < kSegment; s += 2)
                art.shapes.push_back(Shape::Rect({0.06f, kSlab * 0.6f}, kSlabEdge).At({-kSegment / 2 + s, sign * 0.05f}));
            TablePieces::Paint(*piece, CORRIDOR, std::move(art));
        }
    }
}

// A block standing on the floor (or hanging from the ceiling) that holds a runner up.
void BuildBlock(Object& root, float x, bool ceiling) {
    // Puts the block flush against its slab: the centre is at 2.6 - 0.8 = 1.8, so the block covers
    // 1.0 to 2.6 and leaves 3.6 of the height open.
    float y = (ceiling ? 1 : -1) * (kInner - kBlock.y / 2);
    Object* block = TablePieces::Place(root, "Block", {x, y});
    block->tag = "Obstacle";
    block->AddComponent<BoxCollider>(kBlock)->SetMaterial({0, 0});
    auto* art = TablePieces::Paint(*block, CORRIDOR,
                                   Picture{Shape::RoundedRect(kBlock, 0.12f, kBlockFill).Gradient(kBlockEdge).Outline(kBlockEdge, 0.05f),
                                           Shape::Rect({kBlock.x * 0.7f, 0.08f}, kBlockEdge).At({0, 0.15f}),
                                           Shape::Rect({kBlock.x * 0.7f, 0.08f}, kBlockEdge).At({0, -0.15f})});
    art->shadow = true;
}

// A strip of spikes on the floor (or the ceiling) that kills at a touch.
void BuildSpikes(Object& root, float x, float length, bool ceiling) {
    float sign = ceiling ? 1.0f : -1.0f;
    // The teeth are drawn pointing up, so the ceiling strip is turned by 180 degrees. The object
    // name is the one the kill line is built with too, and the collider is a trigger, so spikes do
    // not hold a runner up as a block does.
    Object* strip = TablePieces::Place(root, "DeadSensor", {x, sign * (kInner - kSpikeHeight / 2)}, ceiling ? 180 : 0);
    strip->tag = "Obstacle";
    strip->AddComponent<BoxCollider>(Vec2{length, kSpikeHeight})->SetTrigger(true);
    Picture art;
    // Whole teeth of roughly 0.3, then widened to fill the strip exactly: 2.4 gives 8 teeth. The
    // length must be at least 0.3, or the count is zero and the width below divides by it.
    int count = int(length / 0.3f);
    float w = length / float(count);
    for (int i = 0; i < count; ++i) {
        float left = -length / 2 + w * float(i);
        art.shapes.push_back(Shape::Polygon({{left, -kSpikeHeight / 2}, {left + w, -kSpikeHeight / 2}, {left + w / 2, kSpikeHeight / 2}},
                                            kSpike)
                                 .Outline(kSpikeEdge, 0.03f));
    }
    TablePieces::Paint(*strip, CORRIDOR, std::move(art));
}

// The collider is a trigger, so a coin never slows the runner that passes through it.
void BuildCoin(Object& root, Vec2 at) {
    Object* coin = TablePieces::Place(root, "Coin", at);
    coin->AddComponent<CircleCollider>(kCoinRadius)->SetTrigger(true);
    auto* glow = coin->AddComponent<Glow>();
    glow->sortingLayer = PICKUPS;
    glow->radius = 0.45f;
    glow->color = kCoin.WithAlpha(0.25f);
    TablePieces::Paint(*coin, PICKUPS,
                       Picture{Shape::Circle(kCoinRadius, kCoin).RadialGradient(Color::Hex(0xA8841C)).Outline(Color::Hex(0xA8841C), 0.04f),
                               Shape::Rect({0.05f, kCoinRadius}, Color::Hex(0xFFE69A))});
}

// Solid and as tall as the corridor, so no runner can pass over or under it, on whichever side
// gravity holds it.
void BuildDoor(Object& root) {
    Object* door = TablePieces::Place(root, "Door", {kDoorX, 0});
    door->AddComponent<BoxCollider>(Vec2{0.6f, 2 * kInner})->SetMaterial({0, 0});
    auto* art = TablePieces::Paint(
        *door, CORRIDOR,
        Picture{Shape::RoundedRect({0.8f, 2 * kInner}, 0.1f, Color::Hex(0x27AE60)).Gradient(Color::Hex(0x15703B)),
                Shape::RoundedRect({0.4f, 2 * kInner - 0.6f}, 0.08f, Color::Hex(0x7EE0A4, 0.6f)),
                Shape::Circle(0.09f, Color::Hex(0xF2C94C)).At({-0.2f, 0})});
    art->shadow = true;
}

// The course: obstacles on the floor and the ceiling in a fixed rhythm, coins between them.
void BuildCourse(Object& root) {
    enum Kind { FLOOR_BLOCK, CEILING_BLOCK, FLOOR_SPIKES, CEILING_SPIKES };
    // Twelve kinds, against six gaps, three spike lengths and four coin heights. These all divide
    // twelve, so the whole course repeats every twelve obstacles, which is 82 units; changing the
    // size of one table changes that period.
    const Kind kinds[] = {FLOOR_SPIKES,  CEILING_BLOCK, FLOOR_BLOCK,    CEILING_SPIKES, FLOOR_SPIKES,  FLOOR_BLOCK,
                          CEILING_BLOCK, FLOOR_SPIKES,  CEILING_SPIKES, FLOOR_BLOCK,    CEILING_BLOCK, CEILING_SPIKES};
    const float gaps[] = {7, 6, 8, 6.5f, 7.5f, 6};
    const float spikeLengths[] = {1.5f, 2.4f, 3.0f};
    const float coinHeights[] = {-2.1f, 0, 2.1f, 0};
    float x = kCourseStart;
    // Bounded by position, not by count. The six gaps add up to 41, so x passes 14, 55, 96, 137
    // and 178; the last obstacle stands at 185, and the next step to 191 ends the loop.
    for (int i = 0; x < kCourseEnd; ++i) {
        switch (kinds[i % std::size(kinds)]) {
            case FLOOR_BLOCK: BuildBlock(root, x, false); break;
            case CEILING_BLOCK: BuildBlock(root, x, true); break;
            // The length follows the obstacle's index, not the number of spike strips so far, so
            // adding or removing a block also changes the spikes after it.
            case FLOOR_SPIKES: BuildSpikes(root, x, spikeLengths[i % 3], false); break;
            case CEILING_SPIKES: BuildSpikes(root, x, spikeLengths[i % 3], true); break;
        }
        float gap = gaps[i % std::size(gaps)];
        // Halfway to the next obstacle: the first coin is at 14 + 3.5 = 17.5. Heights of 2.1 leave
        // 0.3 between the coin's edge and the slab.
        BuildCoin(root, {x + gap / 2, coinHeights[i % std::size(coinHeights)]});
        x += gap;
    }
    BuildDoor(root);
}

// ---------------------------------------------------------------- runners

// The runner as it stands, facing right: body, backpack, visor, the seat's mark.
Picture RunnerPicture(int seat, float leftLeg, float rightLeg) {
    // The leg arguments are height offsets in world units: positive lifts a foot, negative pushes
    // it down. Everything else is the same in each frame, so only the legs seem to move.
    const SeatStyle& s = SeatStyle::Of(seat);
    float w = kRunnerBox.x, h = kRunnerBox.y;
    return {
        Shape::RoundedRect({0.16f, h * 0.5f}, 0.06f, s.dark).At({-w / 2 - 0.04f, 0.02f}),
        Shape::RoundedRect({0.15f, 0.22f}, 0.06f, s.dark).At({-0.12f, -h / 2 + 0.02f + leftLeg}),
        Shape::RoundedRect({0.15f, 0.22f}, 0.06f, s.dark).At({0.12f, -h / 2 + 0.02f + rightLeg}),
        Shape::RoundedRect({w, h * 0.9f}, w / 2, s.color).At({0, 0.03f}).Gradient(s.dark).Outline(s.dark, 0.04f),
        Shape::RoundedRect({w * 0.62f, 0.2f}, 0.1f, kVisor).At({0.1f, 0.14f}).Outline(Color::Hex(0x3A6E8C), 0.03f),
        Shape::RoundedRect({w * 0.25f, 0.05f}, 0.025f, Color::White().WithAlpha(0.7f)).At({0.15f, 0.18f}),
        SeatArt::Mark(seat, 0.08f, s.light, s.dark).At({-0.02f, -0.12f}),
    };
}

// Fills an empty object with a runner. The physics sits on the object itself and the picture on a
// child; the Imposter component comes last because it is handed the parts made before it.
void BuildRunner(Object& o, int seat) {
    auto* body = o.AddComponent<Rigidbody>(BodyType::DYNAMIC);
    body->SetGravityScale(kRunnerGravity);
    // Contacts with blocks and slab edges must not tip the box over.
    body->SetFixedRotation(true);
    // Shrunk by twice the edge radius, so that 0.4 by 0.65 plus 0.05 of rounding on every side
    // comes back to 0.5 by 0.75.
    auto* box = o.AddComponent<BoxCollider>(Vec2{kRunnerBox.x - 0.1f, kRunnerBox.y - 0.1f});
    box->SetEdgeRadius(0.05f);
    box->SetMaterial({0, 0});
    Object* look = TablePieces::Place(o, "Art", {});
    o.AddComponent<FlapBody>()->art = look;
    auto* art = TablePieces::Paint(*look, RUNNERS, RunnerPicture(seat, 0, 0));
    art->shadow = true;
    auto* frames = look->AddComponent<TextureAnimator>();
    frames->framesPerSecond = 10;
    // Stand, left foot up, stand, right foot up. Four frames at 10 per second make a 0.4 second
    // cycle, or 2 units of running at full speed.
    frames->frames = {RunnerPicture(seat, 0, 0), RunnerPicture(seat, 0.08f, -0.02f), RunnerPicture(seat, 0, 0),
                      RunnerPicture(seat, -0.02f, 0.08f)};
    // Covers 0.9 to 1.1 ahead of the centre, 0.65 beyond the runner's front. It is lower than the
    // runner, so with the runner standing on a slab it stays 0.125 clear of that slab.
    Object* eye = TablePieces::Place(o, "Sensor", {1, 0});
    auto* area = eye->AddComponent<BoxCollider>(kSensorBox);
    area->SetTrigger(true);
    // Without density the sensor adds no mass and does not shift the runner's centre of mass
    // forward.
    area->SetDensity(0);
    auto* runner = o.AddComponent<Imposter>();
    runner->sensor = eye;
    runner->spriteRenderer = art;
    runner->textureAnimator = frames;
    runner->speed = kRunnerSpeed;
}

}  // namespace

void BuildImposterRunTemplate(Object& root) {
    auto* game = root.AddComponent<ImposterRunGameMaster>();
    root.AddComponent<AudioManager>()->clips = {{"music", "music"}, {"go", "go"},     {"victory", "victory"},
                                                {"coin", "coin"},   {"dead", "dead"}, {"flip", "flip"}};
    Object* pace = TablePieces::Place(root, "AutoRun", {});
    // Kinematic, so gravity and contacts leave it alone and it moves only at the velocity it is
    // given. It starts at x = 0, ahead of all the runners.
    pace->AddComponent<Rigidbody>(BodyType::KINEMATIC);
    game->autoRunObject = pace;
    // From 4 to 5 at the default 0.1 per second takes 10 seconds. In that time a runner that is
    // not held up gains 5 units on the pace, 50 against 45.
    game->autoRunStartSpeed = 4;
    game->autoRunMaxSpeed = kRunnerSpeed;
    auto* view = root.AddComponent<FollowCamera>();
    view->target = pace;
    game->followCamera = view;
    BuildBackdrop(root, *pace);
    BuildSlabs(root);
    BuildCourse(root);
    game->dieSensorTrans = KillLine::Build(root, "DeadSensor", ScreenBorder::Position::LEFT, 12);
    for (int seat = 0; seat < 4; ++seat) {
        // The seat is captured by value because the template can run after this loop has ended,
        // when a reference to the counter would dangle.
        game->runnerTemplates[size_t(seat)] = [seat](Object& o) { BuildRunner(o, seat); };
        game->sprawnPoints[size_t(seat)] = kStarts[seat];
    }
    Object* canvas = TableOverlay::MakeCanvas(root);
    std::array<Button*, 4> buttons = FlapHud::Wire(*game, *canvas);
    for (size_t i = 0; i < 4; ++i) {
        // Copied one by one because the game master keeps handles while Wire returns plain
        // pointers.
        game->controlButtons[i] = buttons[i];
        // Distances run to four digits.
        game->seats[i].scoreText->style.size = 52;
    }
}

// A simplified runner in fixed icon measures, without a seat's colour or mark.
Picture ImposterRunIcon() {
    using namespace IconKit;
    return {Out(Shape::RoundedRect({0.42f, 0.62f}, 0.2f, kRed)).At({0, -0.02f}),
            Out(Shape::RoundedRect({0.12f, 0.3f}, 0.05f, kRed.Darker(0.2f))).At({-0.26f, -0.02f}),
            Out(Shape::RoundedRect({0.34f, 0.16f}, 0.08f, kSky)).At({0.08f, 0.12f}),
            Stick({-0.1f, -0.32f}, {-0.1f, -0.42f}, 0.1f, kRed), Stick({0.1f, -0.32f}, {0.1f, -0.42f}, 0.1f, kRed)};
}

GameInfo ImposterRunInfo() {
    GameInfo info = GameInfo::Of("Imposter Run", BuildImposterRunTemplate, ImposterRunIcon);
    // In step with the game master, whose constructor sets hasClock to false; the bound below is
    // given in place of a clock.
    info.roundClock = std::nullopt;
    info.clocklessBound = 120;
    return info;
}

CP_REGISTER_GAME(IMPOSTER_RUN, ImposterRunInfo)

}  // namespace cp
