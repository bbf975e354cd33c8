/*
 * Builds the game's objects from code, wires them together and registers the game with its icon
 * and info. Dinos, cactuses, ground and clouds aren't made at once; their build functions are
 * handed over as templates to the game master, the level and Dino. The builders also set the
 * sensor names and the ground tag that Dino's contact handlers test, so those strings have to
 * agree on both sides. Sizes come in an object's own units or in world units, with the object's
 * scale between them.
 */
#include "games/fartydino/FartyDinoTemplate.h"

#include <string>

#include "games/common/SeatArt.h"
#include "games/common/TableOverlay.h"
#include "games/common/TablePieces.h"
#include "games/fartydino/Dino.h"
#include "games/fartydino/FartVfx.h"
#include "games/fartydino/FartyDinoGameMaster.h"
#include "games/fartydino/Level.h"
#include "games/flapcore/FlapBody.h"
#include "games/flapcore/FlapHud.h"
#include "match/GameRegistry.h"
#include "panels/IconKit.h"
#include "platform/core/Object.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/base/SeatStyle.h"
#include "platform/overlay/Button.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "services/AudioManager.h"
#include "services/TextureAnimator.h"

namespace cp {

namespace {

enum Layer { SKY = -10, HILLS = -9, CACTI = 0, GROUND = 1, DINOS = 2, EFFECTS = 3 };

// A dino is drawn in its own units and shown three times as big.
constexpr float kDinoScale = 3;
constexpr float kDinoRadius = 0.12f;  // 0.36 world units
constexpr float kDinoGravity = 3;
constexpr float kLine = 0.012f;
// Cactuses are drawn at half size and shown at (2, +-2): 1 unit wide, 12.8 tall.
constexpr float kCactusScale = 2;
constexpr float kCactusWidth = 0.5f;
// 0.84 world units against the 1 drawn, so 0.08 on either side can be grazed without a hit.
constexpr float kCactusHitWidth = 0.42f;
// The bot's danger zone, in world units: bands that start this far ahead of a
// cactus and climb to just past its tip, so a bot that comes in low jumps its
// way up band by band and one above bounces on the top band.
constexpr float kZoneAhead = 3.8f;
// The dino's circle touches the top band while its centre is still 0.45 + 0.36 = 0.81 above the
// tip, which leaves room to jump before the hit box.
constexpr float kZoneAboveTip = 0.45f;
constexpr float kBand = 1.2f;
constexpr float kTopBand = 0.6f;
constexpr int kBands = 7;
constexpr float kScoreStrip = 0.5f;

// Right of the corner score badges, under which a dino resting on its edge would hide.
const Vec2 kStarts[] = {{-3.6f, 0}, {-2.0f, 0}, {-0.4f, 0}, {1.2f, 0}};

const Color kSkyTop = Color::Hex(0x1E2240);
const Color kSkyLow = Color::Hex(0x2C3358);
const Color kCactus = Color::Hex(0x3F9A7A);
const Color kCactusDark = Color::Hex(0x23604B);
const Color kSand = Color::Hex(0xC9A46A);
const Color kSandDark = Color::Hex(0x8C6D3F);

// ---------------------------------------------------------------- dino

Picture DinoPicture(int seat) {
    const SeatStyle& s = SeatStyle::Of(seat);
    return {
        Shape::Polygon({{-0.08f, 0.01f}, {-0.2f, -0.05f}, {-0.07f, -0.07f}}, s.color).Outline(s.dark, kLine),
        Shape::Capsule({0.05f, 0.035f}, s.dark).At({-0.035f, -0.095f}, 90),
        Shape::Capsule({0.05f, 0.035f}, s.dark).At({0.045f, -0.095f}, 90),
        Shape::Polygon({{-0.07f, 0.05f}, {-0.045f, 0.1f}, {-0.02f, 0.06f}}, s.dark),
        Shape::Polygon({{-0.02f, 0.07f}, {0.005f, 0.115f}, {0.03f, 0.07f}}, s.dark),
        Shape::Ellipse({0.23f, 0.17f}, s.color).At({0, -0.02f}).Gradient(s.dark.WithAlpha(0.9f)).Outline(s.dark, kLine),
        Shape::Ellipse({0.13f, 0.08f}, s.light).At({0.015f, -0.05f}),
        Shape::RoundedRect({0.15f, 0.11f}, 0.045f, s.color).At({0.1f, 0.065f}).Outline(s.dark, kLine),
        Shape::Circle(0.026f, Color::White()).At({0.12f, 0.085f}),
        Shape::Circle(0.013f, Color::Hex(0x1E2240)).At({0.128f, 0.085f}),
        Shape::Capsule({0.05f, 0.008f}, s.dark).At({0.145f, 0.035f}),
        SeatArt::Mark(seat, 0.03f, s.dark, s.dark).At({0.015f, -0.045f}),
    };
}

// Six frames, 0.3 s at the 20 a second set in BuildDino: an empty one, then five pairs of circles.
// As the radius grows the centres shift left, so the puff spreads backwards from its origin.
std::vector<Picture> PuffFrames() {
    std::vector<Picture> frames{Picture{}};
    const float radii[] = {0.03f, 0.05f, 0.068f, 0.082f, 0.092f};
    for (size_t i = 0; i < std::size(radii); ++i) {
        Color c = Color::Hex(0xD9F2C6, 0.85f - 0.15f * float(i));
        frames.push_back({Shape::Circle(radii[i], c).At({-radii[i] * 0.6f, 0}),
                          Shape::Circle(radii[i] * 0.7f, c).At({-radii[i] * 1.4f, radii[i] * 0.5f})});
    }
    return frames;
}

// A body without gravity or a collider: it drifts through everything, moved by the push
// FartVfx::Start gives it and slowed by the drag. The Rigidbody is required, as without it that
// push is skipped.
void BuildFartCloud(Object& o) {
    auto* body = o.AddComponent<Rigidbody>(BodyType::DYNAMIC);
    body->SetGravityScale(0);
    body->SetLinearDrag(2.5f);
    body->SetMass(1);
    TablePieces::Paint(o, EFFECTS,
                       Picture{Shape::Circle(0.16f, Color::Hex(0xD9F2C6, 0.45f)),
                               Shape::Circle(0.1f, Color::Hex(0xD9F2C6, 0.35f)).At({-0.15f, 0.08f})});
    o.AddComponent<FartVfx>();
}

void BuildDino(Object& o, int seat) {
    o.SetLocalScale(kDinoScale);
    auto* body = o.AddComponent<Rigidbody>(BodyType::DYNAMIC);
    body->SetGravityScale(kDinoGravity);
    // Kept upright until Dino::Die unlocks the rotation for its spin.
    body->SetFixedRotation(true);
    body->SetMass(1);
    o.AddComponent<CircleCollider>(kDinoRadius)->SetMaterial({0, 0});
    o.AddComponent<FlapBody>();
    Object* team = TablePieces::Place(o, "TeamIdentify", {0, 0});
    // Seats 0 and 2 share seat 0's colour, seats 1 and 3 seat 1's.
    const SeatStyle& mate = SeatStyle::Of(seat % 2);  // the team's colour: BLUE or RED
    TablePieces::Paint(*team, DINOS, Picture{Shape::Ring(0.2f, 0.17f, mate.color.WithAlpha(0.8f))});
    auto* art = TablePieces::Paint(o, DINOS, DinoPicture(seat));
    art->shadow = true;
    // Behind the body near tail height: 0.51 left of and 0.15 below the centre in world units.
    Object* puff = TablePieces::Place(o, "FartVfx", {-0.17f, -0.05f});
    TablePieces::Paint(*puff, EFFECTS, Picture{});
    auto* frames = puff->AddComponent<TextureAnimator>();
    frames->frames = PuffFrames();
    frames->loop = false;
    frames->framesPerSecond = 20;
    auto* dino = o.AddComponent<Dino>();
    dino->teamIdentify = team;
    dino->FartVfx = puff;
    dino->fartCloud = BuildFartCloud;
}

// ---------------------------------------------------------------- level

Picture CactusPicture() {
    // Drawn as the bottom cactus, tip at +h / 2; BuildCactus mirrors it for the top one.
    float h = Level::CACTUS_HEIGHT;
    float w = kCactusWidth;
    Picture p{Shape::RoundedRect({w, h}, w / 2, kCactus).Gradient(kCactusDark, 0).Outline(kCactusDark, 0.03f)};
    for (float x : {-w / 4, 0.0f, w / 4}) p.shapes.push_back(Shape::Rect({0.025f, h - 0.5f}, kCactusDark.WithAlpha(0.5f)).At({x, -0.1f}));
    // Arms near the tip, inside the reach of its hit box's ends.
    p.shapes.push_back(Shape::Capsule({0.3f, 0.12f}, kCactus).Outline(kCactusDark, 0.025f).At({-0.28f, h / 2 - 1.1f}, 90));
    p.shapes.push_back(Shape::Capsule({0.22f, 0.12f}, kCactus).Outline(kCactusDark, 0.025f).At({0.27f, h / 2 - 1.6f}, 90));
    for (int i = 0; i < 5; ++i)
        p.shapes.push_back(Shape::Circle(0.02f, Color::Hex(0xE8F5D0, 0.8f)).At({(i % 2 ? 0.12f : -0.12f), h / 2 - 0.35f - 0.5f * float(i)}));
    p.shapes.push_back(Shape::Circle(0.07f, Color::Hex(0xF07BA8)).At({0, h / 2 - 0.02f}));
    return p;
}

// A trigger band in the cactus's own units, from world sizes.
void Sensor(Object& cactus, const char* name, Vec2 worldCentre, Vec2 worldSize) {
    // Dividing by the scale cancels the one the child inherits: a band 4.8 wide in the world is
    // stored as 2.4. The top cactus's negative y scale flips the centre as well, so callers
    // measure both kinds alike.
    Object* zone = TablePieces::Place(cactus, name, worldCentre / kCactusScale);
    auto* area = zone->AddComponent<BoxCollider>(worldSize / kCactusScale);
    area->SetTrigger(true);
    area->SetDensity(0);
}

void BuildCactus(Object& o, bool bottom) {
    // Mirroring in y points the top cactus's tip down, so picture, hit box and sensors need one
    // description for both.
    o.SetLocalScale({kCactusScale, bottom ? kCactusScale : -kCactusScale});
    // Kinematic, so neither gravity nor a dino's body pushes it while Cactus::Move sets its
    // position.
    o.AddComponent<Rigidbody>(BodyType::KINEMATIC);
    auto* hit = o.AddComponent<BoxCollider>(Vec2{kCactusHitWidth, Level::CACTUS_HEIGHT});
    // A trigger, so a touch reaches Dino::OnTriggerEnter and the dying dino isn't stopped by the
    // cactus.
    hit->SetTrigger(true);
    TablePieces::Paint(o, CACTI, CactusPicture());
    // World units below, measured from the tip (the gap side) of this cactus.
    float tip = Level::CACTUS_HEIGHT * kCactusScale / 2;
    // The zone runs from -4.3 to 0.5 around the cactus's middle: 4.8 wide, most of it on the left,
    // where the dinos wait.
    float front = -kCactusWidth * kCactusScale / 2 - kZoneAhead;
    float back = kCactusWidth * kCactusScale / 2;
    // The top band is thin enough that a bot which jumps on entering it from
    // below rises out of it, so that it falls back in and bounces on it.
    float top = tip + kZoneAboveTip;
    // A bot is told of a band once, on entering it, so one tall zone would give a single jump.
    // Stacked bands give a new contact at each edge crossed. With the tip at 6.4 the first spans
    // 6.85 to 6.25, the second 6.25 to 5.05, and the last ends at -0.95.
    for (int i = 0; i < kBands; ++i) {
        float height = i == 0 ? kTopBand : kBand;
        Sensor(o, bottom ? "BottomSensor" : "TopSensor", {(front + back) / 2, top - height / 2}, {back - front, height});
        top -= height;
    }
    // The bottom cactus alone carries it, so a pair gives one point. It reaches 12 units above and
    // below the tip to cover the gap and well beyond, and a dino leaves it once the cactus's
    // middle is 0.25 + 0.36 = 0.61 behind the dino's centre.
    if (bottom) Sensor(o, "ScoreSensor", {0, tip}, {kScoreStrip, 24});
}

void BuildGround(Object& o) {
    // Dino::OnCollisionEnter tests this tag to make a bot jump off the ground.
    o.tag = "Ground";
    o.AddComponent<BoxCollider>(Vec2{Level::GROUND_WIDTH, Level::GROUND_HEIGHT})->SetMaterial({0, 0});
    float w = Level::GROUND_WIDTH, h = Level::GROUND_HEIGHT;
    Picture p{Shape::Rect({w, h}, kSand).Gradient(kSandDark, 90),
              Shape::Rect({w, 0.08f}, kSandDark).At({0, h / 2 - 0.04f})};
    // One patch every 2 units, starting 1 in from the left end, so 32 of them cover a width of 64.
    // Their depth below the surface cycles through 0.25, 0.37 and 0.49.
    for (int i = 0; i < 32; ++i) {
        float x = -w / 2 + 1 + 2 * float(i);
        p.shapes.push_back(Shape::Ellipse({0.22f, 0.09f}, kSandDark.WithAlpha(0.7f)).At({x, h / 2 - 0.25f - 0.12f * float(i % 3)}));
    }
    TablePieces::Paint(o, GROUND, std::move(p));
}

void BuildSky(Object& root) {
    Object* sky = TablePieces::Place(root, "Sky", {});
    Picture p{Shape::Rect({19, 11}, kSkyTop).Gradient(kSkyLow)};
    const Vec2 stars[] = {{-7.5f, 3.2f}, {-5.2f, 1.8f}, {-2.8f, 3.6f}, {-0.6f, 2.4f}, {1.9f, 3.3f},
                          {4.1f, 1.6f},  {6.3f, 3.0f},  {7.8f, 2.1f},  {-6.4f, -0.4f}, {5.4f, -0.9f}};
    for (Vec2 s : stars) p.shapes.push_back(Shape::Star(4, 0.07f, 0.025f, Color::White().WithAlpha(0.35f)).At(s));
    p.shapes.push_back(Shape::Circle(0.75f, Color::Hex(0xFFF1C9, 0.18f)).At({5.8f, 2.6f}));
    p.shapes.push_back(Shape::Circle(0.55f, Color::Hex(0xFFF1C9, 0.5f)).At({5.8f, 2.6f}));
    TablePieces::Paint(*sky, SKY, std::move(p));
    Object* hills = TablePieces::Place(root, "Dunes", {0, -3.9f});
    TablePieces::Paint(*hills, HILLS,
                       Picture{Shape::Ellipse({9, 1.6f}, Color::Hex(0x353D68)).At({-5, 0}),
                               Shape::Ellipse({11, 1.3f}, Color::Hex(0x323A63)).At({4.5f, -0.1f})});
}

}  // namespace

void BuildFartyDinoTemplate(Object& root) {
    auto* game = root.AddComponent<FartyDinoGameMaster>();
    // The keys include the names that Dino and FartyDinoGameMaster pass to PlaySound, so a renamed
    // clip has to change there too.
    root.AddComponent<AudioManager>()->clips = {
        {"music", "music"}, {"go", "go"}, {"victory", "victory"}, {"die", "die"}, {"fart", "fart"}};
    BuildSky(root);
    auto* level = TablePieces::Place(root, "Level", {})->AddComponent<Level>();
    level->game = game;
    level->groundTemplate = BuildGround;
    level->bottomCactusTemplate = [](Object& o) { BuildCactus(o, true); };
    level->topCactusTemplate = [](Object& o) { BuildCactus(o, false); };
    game->level = level;
    for (int seat = 0; seat < 4; ++seat) {
        // The seat is captured by value, since the template runs after this loop has ended.
        game->dinoTemplates[size_t(seat)] = [seat](Object& o) { BuildDino(o, seat); };
        game->sprawnPositions[size_t(seat)] = kStarts[seat];
    }
    Object* canvas = TableOverlay::MakeCanvas(root);
    std::array<Button*, 4> buttons = FlapHud::Wire(*game, *canvas);
    for (size_t i = 0; i < 4; ++i) game->jumpButtons[i] = buttons[i];
}

Picture FartyDinoIcon() {
    using namespace IconKit;
    return {Shape::Circle(0.1f, Color::Hex(0xC9D6FF, 0.6f)).At({-0.36f, -0.16f}),
            Shape::Circle(0.07f, Color::Hex(0xC9D6FF, 0.45f)).At({-0.42f, 0.02f}),
            Out(Shape::Ellipse({0.5f, 0.4f}, kGreen)).At({-0.04f, -0.1f}),
            Out(Shape::RoundedRect({0.34f, 0.24f}, 0.1f, kGreen)).At({0.2f, 0.16f}),
            Shape::Circle(0.05f, kWhite).At({0.24f, 0.2f}), Shape::Circle(0.025f, kInk).At({0.25f, 0.2f}),
            Shape::Polygon({{-0.3f, 0.06f}, {-0.2f, 0.18f}, {-0.14f, 0.06f}}, kGreen.Darker(0.25f))};
}

GameInfo FartyDinoInfo() {
    GameInfo info = GameInfo::Of("Farty Dino", BuildFartyDinoTemplate, FartyDinoIcon);
    // Matches hasClock = false in FartyDinoGameMaster, where deaths end the round instead.
    info.roundClock = std::nullopt;
    info.clocklessBound = 120;
    return info;
}

CP_REGISTER_GAME(FARTY_DINO, FartyDinoInfo)

}  // namespace cp
