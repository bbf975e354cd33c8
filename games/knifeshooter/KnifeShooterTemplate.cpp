/*
 * Builds the knife game's table out of code: arena, corner places, overlay, sounds and the recipes
 * for everything spawned during play. The recipes are plain functions that fill in an empty
 * object, and they nest: the game master holds the shooter and log recipes, the shooter holds the
 * knife's and the log holds the bomb's. BuildKnifeShooterTemplate ties it together by adding the
 * game master first and letting the other builders store handles in it. Seat positions come from
 * CornerOf, and the drawing order from the Layer values.
 */
#include "games/knifeshooter/KnifeShooterTemplate.h"

#include <string>

#include "games/common/CornerSeats.h"
#include "games/common/SeatArt.h"
#include "games/common/TableOverlay.h"
#include "games/common/TablePieces.h"
#include "games/knifeshooter/Knife.h"
#include "games/knifeshooter/KnifeShootPlayer.h"
#include "games/knifeshooter/KnifeShooterGameMaster.h"
#include "games/knifeshooter/Target.h"
#include "match/GameRegistry.h"
#include "panels/IconKit.h"
#include "platform/core/Object.h"
#include "platform/draw/ParticleBurst.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/base/SeatStyle.h"
#include "platform/overlay/Canvas.h"
#include "platform/overlay/Image.h"
#include "platform/overlay/Label.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "services/AudioManager.h"

namespace cp {

namespace {

constexpr float kLogRadius = 1.3f;
constexpr float kBombRadius = 0.26f;
// The straight distance from the log's centre is therefore 3.1 times the square root of 2, about
// 4.4 units.
constexpr float kCorner = 3.1f;  // each shooter stands this far out on both axes, on its diagonal
constexpr Vec2 kKnifeSize{0.12f, 0.9f};
constexpr float kKnifeMass = 0.6f;  // the throw sends it off at about 17 units a second
constexpr float kSensorAhead = 0.8f;

// Pieces are painted at these depths, so the gaps matter: BuildShooter relies on free values
// between MARKINGS and LOG.
enum Layer { FLOOR = -10, MARKINGS = -9, LOG = 0, BOMBS = 1, KNIVES = 2, SHOOTERS = 3, EFFECTS = 4 };

const Color kWood = Color::Hex(0xB9824F);
const Color kWoodDark = Color::Hex(0x7A5230);
const Color kSteel = Color::Hex(0xDDE3F2);

// The log's moods: easing into a speed, holding it, then the next.
const Target::RotationPattern kPatterns[] = {
    {90, 2, 2.5f}, {-140, 3, 2}, {200, 1.5f, 1.5f}, {0, 4, 0.8f}, {-60, 2, 2.5f}, {260, 1, 1.2f}, {-220, 2.5f, 1.4f}};

// A seat's corner in the world: the BLUE shooter bottom right, and so on, as the seats sit.
Vec2 CornerOf(PLAYER p) {
    switch (p) {
        case PLAYER::BLUE: return {kCorner, -kCorner};
        case PLAYER::RED: return {-kCorner, kCorner};
        case PLAYER::YELLOW: return {kCorner, kCorner};
        case PLAYER::GREEN: return {-kCorner, -kCorner};
    }
    return {};
}

void BuildArena(Object& root) {
    Object* floor = TablePieces::Place(root, "Arena", {});
    TablePieces::Paint(*floor, FLOOR,
                       Picture{Shape::Rect({20, 12}, Color::Hex(0x1E2240)).Gradient(Color::Hex(0x2C3358)),
                               Shape::Circle(3.6f, Color::Hex(0x252B4D)), Shape::Ring(3.6f, 3.52f, Color::Hex(0x343C66))});
    Object* lines = TablePieces::Place(root, "Lines", {});
    Picture marks;
    for (PLAYER p : kAllPlayers) {
        Vec2 at = CornerOf(p);
        // Each mark lies along its seat's diagonal. Its centre is 3.1 * 0.62, about 1.92, out on
        // both axes, or 2.7 from the middle; with a length of 2.2 it runs from roughly 1.6 to 3.8
        // and so stays clear of the log's 1.3 radius.
        marks.shapes.push_back(Shape::Capsule({2.2f, 0.05f}, SeatStyle::Of(int(p)).color.WithAlpha(0.25f))
                                   .At(at * 0.62f, Vec2::Angle(at)));
    }
    TablePieces::Paint(*lines, MARKINGS, std::move(marks));
}

// The fuse and spark are drawn towards the bomb's own up direction, so whoever places a bomb must
// turn that direction away from the log. Target::CreateBombs does this with a turn for each rim
// point.
void BuildBomb(Object& o) {
    o.AddComponent<CircleCollider>(kBombRadius);
    TablePieces::Paint(o, BOMBS,
                       Picture{Shape::Circle(kBombRadius, Color::Hex(0x2A2E45)).RadialGradient(Color::Hex(0x12152B))
                                   .Outline(Color::Hex(0x0B0D1A), 0.03f),
                               Shape::RoundedRect({0.12f, 0.1f}, 0.02f, Color::Hex(0x8A93C0)).At({0, kBombRadius}),
                               Shape::Capsule({0.16f, 0.04f}, Color::Hex(0xC9A06A)).At({0.04f, kBombRadius + 0.1f}, 60),
                               Shape::Star(6, 0.09f, 0.04f, Color::Hex(0xFF8A3D)).At({0.09f, kBombRadius + 0.18f}),
                               Shape::Circle(0.05f, Color::White().WithAlpha(0.35f)).At({-0.09f, 0.09f})});
}

void BuildLog(Object& o) {
    // Kinematic, so hits cannot push the log or change its spin; Target sets the angular velocity
    // itself.
    o.AddComponent<Rigidbody>(BodyType::KINEMATIC);
    o.AddComponent<CircleCollider>(kLogRadius);
    Picture wood{Shape::Circle(kLogRadius, kWood).RadialGradient(kWoodDark).Outline(Color::Hex(0x5C3D22), 0.08f)};
    // Growth rings, each 0.04 wide, laid over the wood from the outside in.
    for (float r : {1.0f, 0.72f, 0.45f, 0.2f}) wood.shapes.push_back(Shape::Ring(r, r - 0.04f, kWoodDark.WithAlpha(0.6f)));
    wood.shapes.push_back(Shape::Rect({0.06f, 0.7f}, kWoodDark.WithAlpha(0.5f)).At({0.35f, 0.4f}, 30));
    auto* art = TablePieces::Paint(o, LOG, std::move(wood));
    art->shadow = true;
    auto* target = o.AddComponent<Target>();
    target->rotationPatternList.assign(std::begin(kPatterns), std::end(kPatterns));
    // The four rim points are children of the log, so they and the bombs hung on them turn with
    // it. Their places must agree with the turns listed in Target::CreateBombs: swapping two
    // points here would leave those bombs facing the wrong way.
    target->bomb_1_pos = TablePieces::Place(o, "Bomb1Pos", {0, -kLogRadius});
    target->bomb_2_pos = TablePieces::Place(o, "Bomb2Pos", {0, kLogRadius});
    target->bomb_3_pos = TablePieces::Place(o, "Bomb3Pos", {kLogRadius, 0});
    target->bomb_4_pos = TablePieces::Place(o, "Bomb4Pos", {-kLogRadius, 0});
    target->bombTemplate = BuildBomb;
}

void BuildKnife(Object& o) {
    auto* body = o.AddComponent<Rigidbody>(BodyType::KINEMATIC);
    // Without gravity nothing bends a knife's path towards the bottom of the table.
    body->SetGravityScale(0);
    body->SetBullet(true);
    body->SetFixedRotation(true);
    // A trigger reports what it overlaps without pushing it, so the outcome of a hit is decided in
    // code and not by a bounce.
    o.AddComponent<BoxCollider>(kKnifeSize)->SetTrigger(true);
    float half = kKnifeSize.y / 2;
    auto* blade = TablePieces::Paint(
        o, KNIVES,
        Picture{Shape::Polygon({{-0.07f, -0.05f}, {0.07f, -0.05f}, {0.05f, half - 0.12f}, {0, half}, {-0.06f, half - 0.16f}},
                               kSteel)
                    .Outline(Color::Hex(0x8A93C0), 0.02f),
                Shape::Rect({0.02f, 0.42f}, Color::White().WithAlpha(0.6f)).At({-0.015f, 0.2f}),
                Shape::RoundedRect({0.26f, 0.07f}, 0.03f, Color::Hex(0x8A93C0)).At({0, -0.06f})});
    blade->shadow = true;
    Object* hilt = TablePieces::Place(o, "Hilt", {0, -0.25f});
    auto* grip = TablePieces::Paint(*hilt, KNIVES,
                                    Picture{Shape::RoundedRect({0.13f, 0.36f}, 0.05f, Color::White()).Outlined(0.025f),
                                            Shape::Circle(0.05f, Color::White().WithAlpha(0.8f)).At({0, -0.19f})});
    // The part of a stuck knife that stands out of the log, which later knives strike.
    Object* blocker = TablePieces::Place(o, "Blocker", {0, -half + (kKnifeSize.y - Knife::kEmbed) / 2});
    // The box covers the knife's length less the embedded tip, measured from the tail. Were kEmbed
    // 0.3, it would be 0.6 long and centred at -0.15, reaching from the tail at -0.45 up to 0.15,
    // with the 0.3 up to the tip at 0.45 left out.
    blocker->AddComponent<BoxCollider>(Vec2{0.16f, kKnifeSize.y - Knife::kEmbed});
    // A new knife starts with this switched off, leaving the trigger box as its one active
    // collider.
    blocker->SetActive(false);
    auto* knife = o.AddComponent<Knife>();
    knife->mass = kKnifeMass;
    knife->blade = blade;
    knife->hilt = grip;
    knife->blocker = blocker;
}

void BuildShooter(Object& o) {
    auto* shooter = o.AddComponent<KnifeShootPlayer>();
    // Placed on the shooter's forward axis, so it moves round with the rotation CreatePlayer gives
    // the shooter.
    shooter->sensor = TablePieces::Place(o, "Sensor", {0, kSensorAhead});
    shooter->knifeTemplate = BuildKnife;
    // This comes to -1, which keeps the ring between the floor markings at -9 and the log at 0
    // instead of on the layer named for shooters.
    TablePieces::Paint(o, SHOOTERS - 4, Picture{Shape::Ring(0.5f, 0.42f, Color::White().WithAlpha(0.18f)),
                                                Shape::Pie(0.5f, 70, 40, Color::White().WithAlpha(0.22f))});
}

// Seat-coloured art under each shooter's place, so the corner says whose it is; the seat's
// mark sits beside the loaded knife, not under its hilt.
void BuildPlaces(Object& root, KnifeShooterGameMaster& game) {
    for (PLAYER p : kAllPlayers) {
        const SeatStyle& s = SeatStyle::Of(int(p));
        Object* point = TablePieces::Place(root, std::string(s.name) + "Point", CornerOf(p));
        // The mark is moved 0.36 at right angles to the seat's diagonal. For BLUE the diagonal is
        // (0.71, -0.71), so the mark ends up about 0.25 away on each axis, off the line along
        // which the knife points.
        TablePieces::Paint(*point, MARKINGS,
                           Picture{Shape::Circle(0.62f, s.color.WithAlpha(0.9f)).Gradient(s.dark).Outline(s.dark, 0.05f),
                                   SeatArt::Mark(int(p), 0.22f, Color::White(), s.dark)
                                       .At(CornerOf(p).Normalized().Rotated(90) * 0.36f)});
        // CreatePlayer spawns the shooter at this point's position and makes none for a seat whose
        // point is missing.
        game.playerPoints[size_t(p)] = point;
    }
}

// Adds a burst with the shared defaults and hands it back, so a caller can change single settings
// afterwards.
ParticleBurst* Burst(Object& o, Color from, Color to, int count, float speed) {
    auto* burst = o.AddComponent<ParticleBurst>();
    burst->sortingLayer = EFFECTS;
    burst->count = count;
    burst->lifetime = 0.3f;
    burst->speedMax = speed;
    burst->startColor = from;
    burst->endColor = to;
    return burst;
}

void BuildOverlay(Object& root, KnifeShooterGameMaster& game) {
    Object* canvas = TableOverlay::MakeCanvas(root);
    game.canvas = canvas->GetComponent<Canvas>();
    for (const CornerSeat& s : kCornerSeats) {
        int seat = int(s.seat);
        // The seat keeps the button's object, not the button; ButtonOf looks the component up
        // again from it.
        game.seats[size_t(seat)].control = &TableOverlay::SeatButton(*canvas, seat, s.control, s.facing)->object();
        game.seats[size_t(seat)].scoreText = TableOverlay::ScoreBadge(*canvas, seat, s.badge, s.facing);
        // Knives left, beside the score, further from the middle.
        Vec2 at{s.badge.x + (s.badge.x > 0 ? 215.0f : -215.0f), s.badge.y};
        // The plate goes 215 units beyond the score badge, on whichever side of the middle the
        // badge is: a badge at x = 400 puts it at 615, one at -400 at -615.
        Object* holder = TableOverlay::Place(*canvas, std::string(SeatStyle::Of(seat).name) + "Knives", at, {170, 96}, s.facing);
        auto* plate = holder->AddComponent<Image>();
        plate->color = Color::Hex(0x1E2240, 0.85f);
        plate->cornerRadius = 26;
        plate->outlineWidth = 4;
        plate->outlineColor = SeatStyle::Of(seat).light;
        auto* glyph = TableOverlay::Place(*holder, "Knife", {-44, 0}, {70, 70})->AddComponent<Image>();
        glyph->color = Color::Clear();
        glyph->picture = Picture{Shape::Polygon({{-0.06f, -0.1f}, {0.06f, -0.1f}, {0.04f, 0.3f}, {0, 0.42f}, {-0.05f, 0.28f}}, kSteel),
                                 Shape::RoundedRect({0.12f, 0.3f}, 0.04f, SeatStyle::Of(seat).color).At({0, -0.26f})};
        // The label must remain a direct child of the holder. HideAllUIControl switches off the
        // label's parent, and that is what makes the plate and the knife glyph vanish along with
        // the number.
        auto* count = TableOverlay::Place(*holder, "Text", {30, 0}, {90, 96})->AddComponent<Label>();
        count->style.size = 60;
        game.remainTexts[size_t(seat)] = count;
    }
    game.bottomTimerText = TableOverlay::Clock(*canvas, "BottomTimer", kBottomClock, 0);
    // Turned by 180 degrees so that it reads upright for players on the far side of the table.
    game.topTimerText = TableOverlay::Clock(*canvas, "TopTimer", kTopClock, 180);
}

}  // namespace

void BuildKnifeShooterTemplate(Object& root) {
    // Added before the other builders run, since BuildPlaces and BuildOverlay write their points,
    // seats and labels straight into it.
    auto* game = root.AddComponent<KnifeShooterGameMaster>();
    root.AddComponent<AudioManager>()->clips = {{"music", "music"},
                                                {"victory", "victory"},
                                                {"knife_shooting", "knife_shooting"},
                                                {"knife_target", "knife_target"},
                                                {"knife_knife", "knife_knife"},
                                                {"explosion", "explosion"}};
    BuildArena(root);
    BuildPlaces(root, *game);
    // Only the recipe is stored here; no shooter or log exists until the game master instantiates
    // one for a round.
    game->shooterTemplate = BuildShooter;
    game->targetTemplate = BuildLog;
    game->bombVfx = [](Object& o) { Burst(o, Color::Hex(0xFFE69A), Color::Hex(0xEB5757, 0), 22, 6)->lifetime = 0.45f; };
    // The end colour has zero alpha, so the sparks fade out as they change colour.
    game->knifeContactKnifeVfx = [](Object& o) { Burst(o, Color::White(), Color::Hex(0x8AB8FF, 0), 10, 4); };
    game->knifeContactTargetVfx = [](Object& o) { Burst(o, Color::Hex(0xE0B887), Color::Hex(0x7A5230, 0), 9, 3); };
    BuildOverlay(root, *game);
}

Picture KnifeShooterIcon() {
    using namespace IconKit;
    // The log's lower edge is at 0.12 - 0.3 = -0.18, while the lower knife's tip reaches 0. The
    // blade comes later in the list and so shows as stuck 0.18 deep in the wood.
    return {Out(Shape::Circle(0.3f, kBrown)).At({0, 0.12f}), Shape::Ring(0.18f, 0.15f, kBrown.Darker(0.25f)).At({0, 0.12f}),
            Out(Shape::RoundedRect({0.08f, 0.22f}, 0.03f, kInk)).At({0, -0.38f}),
            Out(Shape::Polygon({{-0.05f, -0.26f}, {0.05f, -0.26f}, {0, 0.0f}}, kGrey)),
            Out(Shape::Polygon({{-0.05f, 0.44f}, {0.05f, 0.44f}, {0.0f, 0.36f}}, kGrey)).At({0.24f, -0.12f}, -40)};
}

GameInfo KnifeShooterInfo() {
    GameInfo info = GameInfo::Of("Knife Shooter", BuildKnifeShooterTemplate, KnifeShooterIcon);
    // Taken from the same constant the game master's constructor uses for roundTime, so the clock
    // announced for the game and the one played cannot drift apart.
    info.roundClock = KnifeShooterGameMaster::kRoundTime;
    return info;
}

CP_REGISTER_GAME(KNIFE_SHOOTER, KnifeShooterInfo)

}  // namespace cp
