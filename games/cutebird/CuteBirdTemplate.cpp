/*
 * Builds the game under one root: the arena with its colliders, the start points, the overlay, and
 * the recipes for birds and gems, which are stored as templates and run when the game master
 * instantiates them. Pieces recognise one another by name during play: Bird compares what it
 * touches with LeftBorder, RightBorder, Sprike and Gem, so those strings are part of the rules.
 * Drawings and colliders of the arena share the same constants, which keeps what is seen and what
 * is hit in step.
 */
#include "games/cutebird/CuteBirdTemplate.h"

#include <string>

#include "games/common/SeatArt.h"
#include "games/common/TableOverlay.h"
#include "games/common/TablePieces.h"
#include "games/cutebird/Bird.h"
#include "games/cutebird/BirdTrailUnit.h"
#include "games/cutebird/CuteBirdGameMaster.h"
#include "games/cutebird/Gem.h"
#include "games/flapcore/FlapBody.h"
#include "games/flapcore/FlapHud.h"
#include "games/flapcore/SeatTitle.h"
#include "match/GameRegistry.h"
#include "panels/IconKit.h"
#include "platform/core/Object.h"
#include "platform/draw/Glow.h"
#include "platform/draw/ParticleBurst.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/draw/TrailRenderer.h"
#include "platform/base/SeatStyle.h"
#include "platform/overlay/Button.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "services/AudioManager.h"

namespace cp {

namespace {

enum Layer { BACK = -10, DECOR = -9, ARENA = 0, GEMS = 1, TRAILS = 2, BIRDS = 3, EFFECTS = 4 };

// The arena, in world units from its centre: the view is 21.3 by 12.
constexpr float kHalfWidth = 8.5f;   // inside of the side borders
constexpr float kBorder = 0.5f;
constexpr float kSpikeLine = 4.35f;  // where the spikes' points reach
constexpr float kSpikeHeight = 0.45f;
constexpr float kSpikeWidth = 0.5f;
constexpr float kFloor = 5.2f;  // solid floor and ceiling under the spikes

constexpr float kBirdRadius = 0.3f;
constexpr float kBirdGravity = 1.5f;
// A flap is a force over one physics step, so it gives a speed of force * step / mass: with a step
// of 0.02 s, say, 75 sideways makes 3 units a second. The bots' FlapRise reads mass and gravity
// from the body and follows a change here; kClimbSpeed in Bird.cpp is a fixed number and does not.
constexpr float kBirdMass = 0.5f;
constexpr float kFlapSideForce = 75;
constexpr float kGemRadius = 0.24f;

// Downward birds start a little above the middle, upward ones a little below.
const Vec2 kStartPoints[] = {{3, 0.6f}, {-3, -0.6f}, {3, -0.6f}, {-3, 0.6f}};

const Color kBackTop = Color::Hex(0x243064);
const Color kBackLow = Color::Hex(0x1E2240);
const Color kWall = Color::Hex(0x4A5488);
const Color kWallEdge = Color::Hex(0x343C66);
const Color kSpike = Color::Hex(0xDDE3FF);
const Color kSpikeEdge = Color::Hex(0x8A93C0);
const Color kGem = Color::Hex(0x56CCF2);

// ---------------------------------------------------------------- arena

void BuildBackdrop(Object& root) {
    Object* back = TablePieces::Place(root, "Backdrop", {});
    // At the game's camera size of 6.4, a half-height, a 16:9 view takes in about 22.8 by 12.8, so
    // this rectangle only just covers it; a larger camera size needs a larger one.
    Picture p{Shape::Rect({23, 13}, kBackTop).Gradient(kBackLow)};
    const Vec2 clouds[] = {{-5.5f, 2.2f}, {-1.2f, -1.6f}, {3.8f, 1.4f}, {6.4f, -2.4f}, {-6.8f, -2.6f}};
    for (Vec2 c : clouds) {
        Color puff = Color::White().WithAlpha(0.05f);
        p.shapes.push_back(Shape::Ellipse({2.2f, 0.7f}, puff).At(c));
        p.shapes.push_back(Shape::Circle(0.45f, puff).At(c + Vec2{-0.3f, 0.25f}));
        p.shapes.push_back(Shape::Circle(0.35f, puff).At(c + Vec2{0.4f, 0.2f}));
    }
    TablePieces::Paint(*back, BACK, std::move(p));
}

void BuildSideBorder(Object& root, const char* name, float x) {
    Object* wall = TablePieces::Place(root, name, {x, 0});
    // Reaches 5.2 up and down, past the inner faces of floor and ceiling at 4.7, so the corners
    // are closed.
    wall->AddComponent<BoxCollider>(Vec2{kBorder, 2 * kFloor})->SetMaterial({0, 0.3f});
    TablePieces::Paint(*wall, ARENA,
                       Picture{Shape::Rect({kBorder, 2 * kFloor}, kWall).Gradient(kWallEdge, 0).Outline(kWallEdge, 0.05f)});
}

// A row of spikes pointing into the arena from the floor (or, turned, the ceiling).
void BuildSpikes(Object& root, const char* name, bool top) {
    // The row's origin lies at the spikes' points and everything else hangs towards local -y; the
    // half turn makes that outwards for the ceiling as well.
    Object* row = TablePieces::Place(root, name, {0, top ? kSpikeLine : -kSpikeLine}, top ? 180 : 0);
    float width = 2 * kHalfWidth;
    // A bird dies on touching an object of exactly this name, so the spelling here and in Bird has
    // to match.
    Object* area = TablePieces::Place(*row, "Sprike", {0, -kSpikeHeight / 2});
    auto* trigger = area->AddComponent<BoxCollider>(Vec2{width, kSpikeHeight});
    trigger->SetTrigger(true);
    Picture p{Shape::Rect({width, 0.3f}, kWall).At({0, -kSpikeHeight - 0.15f})};
    // 17 / 0.5 gives 34 spikes, centred from -8.25 to 8.25. A width that is no multiple of
    // kSpikeWidth would leave a gap at one end.
    int count = int(width / kSpikeWidth);
    for (int i = 0; i < count; ++i) {
        float x = -width / 2 + kSpikeWidth * (float(i) + 0.5f);
        p.shapes.push_back(Shape::Polygon({{x - kSpikeWidth / 2, -kSpikeHeight}, {x + kSpikeWidth / 2, -kSpikeHeight}, {x, 0}},
                                          kSpike)
                               .Gradient(kSpikeEdge)
                               .Outline(kSpikeEdge, 0.03f));
    }
    TablePieces::Paint(*row, ARENA, std::move(p));
    // Solid behind the spikes, so nothing leaves the arena.
    Object* floor = TablePieces::Place(root, std::string(name) + "Floor", {0, top ? kFloor : -kFloor});
    // 1 high about 5.2, so the inner face is at 4.7, behind the points at 4.35: a bird coming from
    // the middle meets the trigger first. The length reaches the outer sides of both borders.
    floor->AddComponent<BoxCollider>(Vec2{2 * (kHalfWidth + kBorder), 1});
}

// ---------------------------------------------------------------- pieces

// Facing left, as BLUE's bird starts: beak at -x.
Picture BirdPicture(int seat) {
    const SeatStyle& s = SeatStyle::Of(seat);
    float r = kBirdRadius;
    // Later shapes lie over earlier ones: the tail comes first so the body hides its root, and the
    // seat's mark follows the belly it sits on.
    return {
        Shape::Polygon({{r * 0.7f, 0.05f}, {r * 1.35f, 0.2f}, {r * 1.25f, -0.12f}}, s.dark),
        Shape::Circle(r * 1.08f, s.color).RadialGradient(s.dark).Outline(s.dark, 0.05f),
        Shape::Ellipse({r * 0.8f, r * 0.5f}, s.dark.WithAlpha(0.9f)).At({0.2f, 0.08f}, 25),
        Shape::Ellipse({r * 1.2f, r * 0.8f}, s.light).At({0.0f, -0.1f}),
        SeatArt::Mark(seat, r * 0.32f, s.dark, s.dark).At({0.0f, -0.1f}),
        Shape::Circle(r * 0.32f, Color::White()).At({-0.12f, 0.1f}),
        Shape::Circle(r * 0.15f, Color::Hex(0x1E2240)).At({-0.15f, 0.1f}),
        Shape::Polygon({{-r * 0.85f, 0.06f}, {-r * 1.55f, -0.02f}, {-r * 0.85f, -0.1f}}, Color::Hex(0xFF8A3D))
            .Outline(Color::Hex(0xA8541C), 0.03f),
    };
}

void BuildTrailUnit(Object& o, int seat) {
    // BirdTrailUnit fades this very ShapeRenderer, so the feather needs its picture on the same
    // object.
    TablePieces::Paint(o, TRAILS, Picture{Shape::Ellipse({0.22f, 0.12f}, SeatStyle::Of(seat).light.WithAlpha(0.8f)).At({}, 30)});
    o.AddComponent<BirdTrailUnit>();
}

void BuildBird(Object& o, int seat) {
    // Bird's Awake turns the body STATIC, and Play makes it dynamic again.
    auto* body = o.AddComponent<Rigidbody>(BodyType::DYNAMIC);
    body->SetGravityScale(kBirdGravity);
    body->SetFixedRotation(true);
    body->SetMass(kBirdMass);
    o.AddComponent<CircleCollider>(kBirdRadius)->SetMaterial({0, 0.3f});
    o.AddComponent<FlapBody>();
    auto* trail = o.AddComponent<TrailRenderer>();
    trail->sortingLayer = TRAILS;
    trail->time = 0.35f;
    trail->startWidth = kBirdRadius * 1.2f;
    trail->startColor = SeatStyle::Of(seat).light.WithAlpha(0.45f);
    trail->endColor = SeatStyle::Of(seat).light.WithAlpha(0);
    auto* art = TablePieces::Paint(o, BIRDS, BirdPicture(seat));
    art->shadow = true;
    auto* bird = o.AddComponent<Bird>();
    bird->jumpForceX = kFlapSideForce;
    // 4.35 - 0.3 = 4.05: with its centre there, the bird's edge touches the spikes' points. Bots
    // keep at least another 0.25 away from that.
    bird->spikeReach = kSpikeLine - kBirdRadius;
    // The seat is captured by value because this runs at each flap, long after BuildBird has
    // returned.
    bird->trailUnit = [seat](Object& unit) { BuildTrailUnit(unit, seat); };
}

void BuildBurst(Object& o) {
    auto* burst = o.AddComponent<ParticleBurst>();
    burst->sortingLayer = EFFECTS;
    burst->picture = Picture{Shape::Star(4, 0.14f, 0.05f, Color::White())};
    burst->count = 12;
    burst->lifetime = 0.45f;
    burst->startColor = Color::Hex(0xC9F1FF);
    burst->endColor = kGem.WithAlpha(0);
}

void BuildGem(Object& o) {
    // A trigger, so a bird flies through the gem and collects it instead of bouncing off.
    o.AddComponent<CircleCollider>(kGemRadius)->SetTrigger(true);
    auto* glow = o.AddComponent<Glow>();
    glow->sortingLayer = GEMS;
    glow->radius = 0.55f;
    glow->color = kGem.WithAlpha(0.3f);
    float r = kGemRadius;
    // The tips reach 0.288 up and down, a little past the collider's radius of 0.24. The second
    // shape is a pale facet over the upper part.
    TablePieces::Paint(o, GEMS,
                       Picture{Shape::Polygon({{0, r * 1.2f}, {r, r * 0.35f}, {0, -r * 1.2f}, {-r, r * 0.35f}}, kGem)
                                   .Gradient(Color::Hex(0x2F80ED))
                                   .Outline(Color::Hex(0x1B4F9C), 0.035f),
                               Shape::Polygon({{0, r * 1.2f}, {r * 0.45f, r * 0.35f}, {-r * 0.45f, r * 0.35f}},
                                              Color::White().WithAlpha(0.55f))});
    o.AddComponent<Gem>()->collectedParticleTrans = BuildBurst;
}

}  // namespace

void BuildCuteBirdTemplate(Object& root) {
    auto* game = root.AddComponent<CuteBirdGameMaster>();
    root.AddComponent<AudioManager>()->clips = {{"music", "music"},   {"go", "go"},   {"victory", "victory"},
                                                {"fly", "fly"},       {"die", "die"}, {"collect", "collect"}};
    BuildBackdrop(root);
    // Centred half a border beyond kHalfWidth, at 8.75, which leaves the inner face at 8.5.
    BuildSideBorder(root, "LeftBorder", -kHalfWidth - kBorder / 2);
    BuildSideBorder(root, "RightBorder", kHalfWidth + kBorder / 2);
    BuildSpikes(root, "BottomSpikes", false);
    BuildSpikes(root, "TopSpikes", true);
    for (int seat = 0; seat < 4; ++seat) {
        game->birdTemplates[size_t(seat)] = [seat](Object& o) { BuildBird(o, seat); };
        // Seats starting at x 3 fly left first and those at -3 fly right, towards the middle. That
        // rests on Mirrored in Bird.cpp, so a start point moved to the other side needs its seat
        // changed there too.
        game->playerPoints[size_t(seat)] =
            TablePieces::Place(root, SeatTitle(PLAYER(seat)) + "PlayerPoint", kStartPoints[seat]);
    }
    game->gemTemplate = BuildGem;
    Object* canvas = TableOverlay::MakeCanvas(root);
    std::array<Button*, 4> buttons = FlapHud::Wire(*game, *canvas);
    // SpawnBird hands the seat's button to each new bird, which binds its press to it and hides it
    // for a bot.
    for (size_t i = 0; i < 4; ++i) game->controlButtons[i] = buttons[i];
    // The overlay's half-height of 540 spans the camera's 6.4, so 470 is about 5.6 world units
    // out, beyond the drawn base of the spikes, which ends at 5.1.
    game->bottomTimerText = TableOverlay::Clock(*canvas, "BottomTimer", {0, -470}, 0);
    game->topTimerText = TableOverlay::Clock(*canvas, "TopTimer", {0, 470}, 180);
}

Picture CuteBirdIcon() {
    using namespace IconKit;
    // A drawing of its own rather than BirdPicture: this bird looks right, its beak ending at x
    // 0.42, and carries no seat's colour or mark.
    return {Out(Shape::Circle(0.3f, kYellow)).At({-0.04f, 0}), Shape::Ellipse({0.26f, 0.16f}, kYellow.Darker(0.15f)).At({-0.14f, -0.06f}, 20),
            Shape::Circle(0.08f, kWhite).At({0.08f, 0.1f}), Shape::Circle(0.04f, kInk).At({0.1f, 0.1f}),
            Out(Shape::Polygon({{0.22f, 0.0f}, {0.42f, -0.05f}, {0.22f, -0.12f}}, kOrange))};
}

GameInfo CuteBirdInfo() { return GameInfo::Of("Cute Bird", BuildCuteBirdTemplate, CuteBirdIcon); }

CP_REGISTER_GAME(CUTE_BIRD, CuteBirdInfo)

}  // namespace cp
