/*
 * Builds the snake game's object tree in code: floor, border triggers, start points, overlay and
 * the game master that ties them together. The snake and its food are not built here but handed
 * over as builder functions, which the game master instantiates during play. These templates know
 * no seat, so heads and parts carry a paint function in place of a finished picture. The arena
 * size and the radii feed drawing, colliders and the head's room alike, so a change to one of them
 * carries through.
 */
#include "games/hungrysnake/HungrySnakeTemplate.h"

#include <string>

#include "games/common/SeatArt.h"
#include "games/common/TableOverlay.h"
#include "games/common/TablePieces.h"
#include "games/hungrysnake/HungrySnakeGameMaster.h"
#include "games/hungrysnake/Snake.h"
#include "games/hungrysnake/SnakeBodyPart.h"
#include "games/hungrysnake/SnakeFood.h"
#include "games/hungrysnake/SnakeHead.h"
#include "match/GameRegistry.h"
#include "panels/IconKit.h"
#include "platform/core/Object.h"
#include "platform/draw/Glow.h"
#include "platform/draw/LineRenderer.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/base/SeatStyle.h"
#include "platform/overlay/Button.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "services/AudioManager.h"

namespace cp {

namespace {

// The arena, in world units from its centre: the inside of the walls.
constexpr Vec2 kArena{7.4f, 3.7f};
constexpr float kWall = 0.3f;
// The radii serve both picture and collider, so what is seen and what touches stay in step.
constexpr float kHeadRadius = 0.32f;
constexpr float kPartRadius = 0.27f;
constexpr float kFoodRadius = 0.26f;
constexpr int kInitialParts = 3;

// Sorting order from back to front: the line of the body lies over food but under the round parts,
// and the head covers them all. The enum is unscoped so that its values pass as plain integers.
enum Layer { FLOOR = -10, MARKINGS = -9, WALLS = 0, FOOD = 1, BODY = 2, PARTS = 3, HEADS = 4 };

const Color kFloor = Color::Hex(0x2C3358);
const Color kFloorEdge = Color::Hex(0x252B4D);
const Color kWallFill = Color::Hex(0x4A5488);
const Color kWallEdge = Color::Hex(0x343C66);
const Color kBerry = Color::Hex(0x9B51E0);

// Each seat's corner: its start point in the arena, its button and points at its edge.
// Every snake starts facing up, so the upper seats start lower: a bot that first sees
// the wall ahead still has room for the turn it then makes.
struct SeatLayout {
    PLAYER seat;
    Vec2 start;
    Vec2 button, badge;  // overlay
    // Turn of the overlay pieces in degrees: 180 for the two upper seats, so they read upright
    // from the opposite edge.
    float facing;
};
const SeatLayout kSeats[] = {
    {PLAYER::BLUE, {-3.2f, -1.1f}, {-862, -455}, {-640, -484}, 0},
    {PLAYER::RED, {3.2f, 0.3f}, {862, 455}, {640, 484}, 180},
    {PLAYER::YELLOW, {3.2f, -1.1f}, {862, -455}, {640, -484}, 0},
    {PLAYER::GREEN, {-3.2f, 0.3f}, {-862, 455}, {-640, 484}, 180},
};

void BuildFloor(Object& root) {
    // The arena plus one wall on each side: (7.4 + 0.3) * 2 by (3.7 + 0.3) * 2, or 15.4 by 8.
    Vec2 outer = (kArena + Vec2{kWall, kWall}) * 2;
    Object* floor = TablePieces::Place(root, "Floor", {});
    // Listed back to front: a dark base that shows 0.15 beyond the walls, the floor, then the
    // tiles. Tile (-7, -3) sums to -10, which is even, so it is lightened, with its centre at
    // (-6.5, -2.5). Odd negative sums give a remainder of -1, so testing for 0 works on both sides
    // of the centre.
    Picture tiles{Shape::RoundedRect(outer + Vec2{0.3f, 0.3f}, 0.4f, Color::Hex(0x1B2040)),
                  Shape::Rect(kArena * 2, kFloor).Gradient(kFloorEdge)};
    // Faint tiles: every other square a shade lighter.
    for (int x = -7; x < 7; ++x)
        for (int y = -3; y < 3; ++y)
            if ((x + y) % 2 == 0)
                tiles.shapes.push_back(Shape::Rect({1, 1}, Color::White().WithAlpha(0.025f)).At({x + 0.5f, y + 0.5f}));
    TablePieces::Paint(*floor, FLOOR, tiles);
}

// Four strips, each the full length of its side, so they overlap at the corners.
void BuildBorders(Object& root) {
    struct Strip {
        Vec2 at, size;
    };
    // Each strip is centred half a wall outside the arena, so its inner face lies on the arena's
    // edge: the top one sits at y = 3.85 and spans 3.7 to 4.0.
    const Strip strips[] = {
        {{0, kArena.y + kWall / 2}, {2 * (kArena.x + kWall), kWall}},
        {{0, -kArena.y - kWall / 2}, {2 * (kArena.x + kWall), kWall}},
        {{kArena.x + kWall / 2, 0}, {kWall, 2 * (kArena.y + kWall)}},
        {{-kArena.x - kWall / 2, 0}, {kWall, 2 * (kArena.y + kWall)}},
    };
    for (const Strip& s : strips) {
        Object* border = TablePieces::Place(root, "Border", s.at);
        border->layer = SnakeHead::kBorderLayer;
        // A trigger reports the touch without pushing the snake back.
        border->AddComponent<BoxCollider>(s.size)->SetTrigger(true);
        TablePieces::Paint(*border, WALLS,
                           Picture{Shape::RoundedRect(s.size, 0.1f, kWallFill).Gradient(kWallEdge).Outline(kWallEdge, 0.04f)});
    }
}

void BuildStartPoint(Object& root, HungrySnakeGameMaster& game, const SeatLayout& layout) {
    int seat = int(layout.seat);
    const SeatStyle& style = SeatStyle::Of(seat);
    Object* point = TablePieces::Place(root, std::string(style.name) + "PlayerPoint", layout.start);
    TablePieces::Paint(*point, MARKINGS,
                       Picture{Shape::Ring(0.55f, 0.45f, style.color.WithAlpha(0.45f)),
                               SeatArt::Mark(seat, 0.18f, style.color.WithAlpha(0.35f), Color::Clear())});
    // Hidden until the seat's snake is spawned. The game master also reads the spawn position from
    // this object.
    point->SetActive(false);
    game.playerPoints[size_t(seat)] = point;
}

// Has the same signature as PartPicture, as both are stored in `SnakeBodyPart::paint`. The eyes
// sit in the upper half because a snake's front is its local up.
Picture HeadPicture(PLAYER p, Color colour) {
    const SeatStyle& s = SeatStyle::Of(int(p));
    const Color ink = Color::Hex(0x1E2240);
    return Picture{Shape::Circle(kHeadRadius, colour).RadialGradient(s.dark).Outline(s.dark, SeatArt::kOutline),
                   Shape::Circle(0.095f, Color::White()).At({-0.15f, 0.13f}),
                   Shape::Circle(0.095f, Color::White()).At({0.15f, 0.13f}),
                   Shape::Circle(0.05f, ink).At({-0.15f, 0.16f}), Shape::Circle(0.05f, ink).At({0.15f, 0.16f})};
}

// Each part carries the seat's mark, so a snake says whose it is along its whole length.
Picture PartPicture(PLAYER p, Color colour) {
    int seat = int(p);
    const SeatStyle& s = SeatStyle::Of(seat);
    return Picture{Shape::Circle(kPartRadius, s.light).RadialGradient(colour).Outline(s.dark, SeatArt::kOutline),
                   SeatArt::Mark(seat, 0.12f, Color::White().WithAlpha(0.9f), s.dark)};
}

// Gravity is off because the arena is seen from above, and rotation is fixed so that contacts
// cannot spin a part. The circle is solid, unlike the triggers of food and border.
void BuildPartBody(Object& root, float radius) {
    auto* body = root.AddComponent<Rigidbody>(BodyType::DYNAMIC);
    body->SetGravityScale(0);
    body->SetFixedRotation(true);
    root.AddComponent<CircleCollider>(radius);
}

void BuildHead(Object& root) {
    root.name = "Head";
    BuildPartBody(root, kHeadRadius);
    // Painted with an empty picture for now; the real one depends on the seat, which is known only
    // after the snake is spawned.
    auto* look = TablePieces::Paint(root, HEADS, {});
    look->shadow = true;
    auto* part = root.AddComponent<SnakeBodyPart>();
    part->spr = look;
    part->paint = HeadPicture;
    // Placed 0.42 above the head's centre, so the 0.18 long stem begins at 0.33, just clear of the
    // head's edge at 0.32. As a child of the head it moves along with it.
    Object* tongue = TablePieces::Place(root, "Tongue", {0, kHeadRadius + 0.1f});
    const Color red = Color::Hex(0xFF4D6D);
    TablePieces::Paint(*tongue, PARTS,
                       Picture{Shape::Rect({0.05f, 0.18f}, red),
                               Shape::Polygon({{0, 0.06f}, {-0.08f, 0.16f}, {-0.03f, 0.06f}}, red),
                               Shape::Polygon({{0, 0.06f}, {0.08f, 0.16f}, {0.03f, 0.06f}}, red)});
    auto* head = root.AddComponent<SnakeHead>();
    head->tongueTrans = tongue;
    // The same renderer that the body part holds, so both components act on one picture.
    head->spr = look;
}

void BuildPart(Object& root) {
    root.name = "BodyPart";
    BuildPartBody(root, kPartRadius);
    auto* part = root.AddComponent<SnakeBodyPart>();
    part->spr = TablePieces::Paint(root, PARTS, {});
    part->paint = PartPicture;
}

void BuildSnake(Object& root) {
    auto* line = root.AddComponent<LineRenderer>();
    line->sortingLayer = BODY;
    auto* snake = root.AddComponent<Snake>();
    snake->bodyLine = line;
    // These are builders, not objects, and the head goes first. With three initial parts the list
    // has four entries.
    snake->bodyParts.push_back(BuildHead);
    for (int i = 0; i < kInitialParts; ++i) snake->bodyParts.push_back(BuildPart);
    // Kept apart from the starting list as the builder for a part gained by eating.
    snake->bodyPartAteFood = BuildPart;
}

void BuildFood(Object& root) {
    // The trigger is 0.04 wider than the berry, 0.3 in all. With food centres at most 7 and 3 from
    // the middle, it reaches 7.3 and 3.3 and stays inside the walls.
    root.AddComponent<CircleCollider>(kFoodRadius + 0.04f)->SetTrigger(true);
    auto* glow = root.AddComponent<Glow>();
    glow->sortingLayer = FOOD;
    glow->radius = 0.7f;
    glow->color = kBerry.WithAlpha(0.35f);
    auto* look = TablePieces::Paint(
        root, FOOD,
        Picture{Shape::Circle(kFoodRadius, Color::Hex(0xC58CF5)).RadialGradient(kBerry).Outline(Color::Hex(0x5E2A91), 0.04f),
                Shape::Ellipse({0.16f, 0.08f}, Color::Hex(0x7EE0A4)).At({0.08f, kFoodRadius + 0.02f}, 25),
                Shape::Circle(0.06f, Color::White().WithAlpha(0.7f)).At({-0.08f, 0.09f})});
    look->shadow = true;
    root.AddComponent<SnakeFood>();
}

void BuildSeatControls(Object& canvas, HungrySnakeGameMaster& game, const SeatLayout& layout) {
    int seat = int(layout.seat);
    // Stored as a plain object; the game master asks for its Button when it sets up the seat's
    // snake.
    game.seats[size_t(seat)].control = &TableOverlay::SeatButton(canvas, seat, layout.button, layout.facing, 150)->object();
    game.seats[size_t(seat)].scoreText = TableOverlay::ScoreBadge(canvas, seat, layout.badge, layout.facing);
}

}  // namespace

void BuildHungrySnakeTemplate(Object& root) {
    auto* game = root.AddComponent<HungrySnakeGameMaster>();
    // The game master plays "go" and "victory" by these names, so a renamed clip must be changed
    // there too.
    root.AddComponent<AudioManager>()->clips = {{"music", "music"}, {"go", "go"},   {"victory", "victory"},
                                                {"eat", "eat"},     {"die", "die"}};
    BuildFloor(root);
    BuildBorders(root);
    for (const SeatLayout& layout : kSeats) BuildStartPoint(root, *game, layout);
    game->snakeTemplate = BuildSnake;
    game->foodTemplate = BuildFood;
    // The head touches a wall once its centre is one radius away, so the room is 7.4 - 0.32 = 7.08
    // by 3.7 - 0.32 = 3.38. This replaces the defaults in the game master.
    game->headRoom = kArena - Vec2{kHeadRadius, kHeadRadius};
    Object* canvas = TableOverlay::MakeCanvas(root);
    for (const SeatLayout& layout : kSeats) BuildSeatControls(*canvas, *game, layout);
    // Two clocks, one turned by 180 degrees, so both long sides of the table can read the time.
    game->bottomTimerText = TableOverlay::Clock(*canvas, "BottomTimer", {0, -490}, 0);
    game->topTimerText = TableOverlay::Clock(*canvas, "TopTimer", {0, 490}, 180);
}

Picture HungrySnakeIcon() {
    using namespace IconKit;
    // A berry, then three sticks that share end points and so form one bent body, then the head
    // over the last end and its eye on top.
    return {Out(Shape::Circle(0.1f, kRed)).At({0.3f, 0.3f}), Stick({-0.34f, -0.3f}, {0.1f, -0.3f}, 0.16f, kGreen),
            Stick({0.1f, -0.3f}, {0.1f, 0.04f}, 0.16f, kGreen), Stick({0.1f, 0.04f}, {-0.2f, 0.04f}, 0.16f, kGreen),
            Out(Shape::Circle(0.12f, kGreen.Darker(0.1f))).At({-0.24f, 0.06f}),
            Shape::Circle(0.035f, kWhite).At({-0.28f, 0.1f})};
}

GameInfo HungrySnakeInfo() { return GameInfo::Of("Hungry Snake", BuildHungrySnakeTemplate, HungrySnakeIcon); }

CP_REGISTER_GAME(HUNGRY_SNAKE, HungrySnakeInfo)

}  // namespace cp
