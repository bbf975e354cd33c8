/*
 * Builds the car racing game: its master, sounds, floor, track and car templates, and an overlay
 * with a stick and score badge per seat plus two lap displays. Cars are not made here; CarTemplate
 * returns a function that is run later on a new object, where it adds the body, collider, sound
 * and pictures and wires them into Car's handles. Seat numbers tie the parts together: the same
 * index picks a car template, its colours, a stick and a badge.
 */
#include "games/carracing/CarRacingTemplate.h"

#include <string>

#include "games/carracing/Car.h"
#include "games/carracing/CarRacingGameMaster.h"
#include "games/carracing/CarRacingTracks.h"
#include "games/common/SeatArt.h"
#include "games/common/TableOverlay.h"
#include "games/common/TablePieces.h"
#include "match/GameRegistry.h"
#include "panels/IconKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/draw/TrailRenderer.h"
#include "platform/base/SeatStyle.h"
#include "platform/overlay/Image.h"
#include "platform/overlay/Joystick.h"
#include "platform/overlay/Label.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "services/AudioManager.h"

namespace cp {

namespace {

// Width and length, with the nose along +y, the direction Car::Facing returns. Collider, wheels,
// exhaust and skid marks take their places from it.
constexpr Vec2 kCarSize{0.44f, 0.78f};
// Mass, drag and push settle the speed together: 6 / (1 x 1.2) = 5 for a person, while a bot at
// 220 gets 4.4 / 1.2, about 3.7.
constexpr float kCarMass = 1;
// With a push of 300 x 0.02 s: a top speed of 5 units/s on the straight.
constexpr float kCarDrag = 1.2f;
constexpr PhysicsMaterial kBodywork{0.2f, 0.35f};
// An upper bound on a 7-lap race: the slowest field takes about a minute and a half.
constexpr float kRaceBound = 240;

// Skid marks lie above the floor but below shadows and cars, and the steered wheels go over the
// bodywork.
enum Layer { FLOOR = -20, SKIDS = -11, SHADOWS = -1, CARS = 1, WHEELS = 2 };

const Color kFloor = Color::Hex(0x2C3358);
const Color kFloorEdge = Color::Hex(0x1E2240);
const Color kTyre = Color::Hex(0x15182E);

struct SeatLayout {
    PLAYER seat;
    Vec2 stick, badge;  // overlay
    float facing;
};
// Seats with positive y are on the far side, so their controls are turned by 180 degrees; red's
// positions are blue's with both signs flipped.
const SeatLayout kSeats[] = {
    {PLAYER::BLUE, {-815, -405}, {-836, -190}, 0},
    {PLAYER::RED, {815, 405}, {836, 190}, 180},
    {PLAYER::YELLOW, {815, -405}, {836, -190}, 0},
    {PLAYER::GREEN, {-815, 405}, {-836, 190}, 180},
};

Picture CarPicture(int seat) {
    const SeatStyle& s = SeatStyle::Of(seat);
    float w = kCarSize.x, h = kCarSize.y;
    const Color glass = Color::Hex(0xC9E8FF, 0.9f);
    // Later shapes cover earlier ones: the rear tyres reach from 0.17 to 0.27 off the centre line,
    // and the body hides them up to 0.22. The front pair is left to Wheel, which makes separate
    // objects that can steer.
    return Picture{
        Shape::RoundedRect({0.1f, 0.2f}, 0.03f, kTyre).At({-w / 2, -h * 0.3f}),
        Shape::RoundedRect({0.1f, 0.2f}, 0.03f, kTyre).At({w / 2, -h * 0.3f}),
        Shape::RoundedRect({w, h}, 0.14f, s.light).Gradient(s.color).Outline(s.dark, SeatArt::kOutline),
        Shape::RoundedRect({w * 0.72f, 0.16f}, 0.05f, glass).At({0, h * 0.18f}),
        Shape::RoundedRect({w * 0.64f, 0.1f}, 0.04f, glass.WithAlpha(0.6f)).At({0, -h * 0.32f}),
        SeatArt::Mark(seat, 0.1f, Color::White(), s.dark).At({0, -h * 0.07f}),
        Shape::Circle(0.04f, Color::Hex(0xFFF4C2)).At({-w * 0.3f, h * 0.47f}),
        Shape::Circle(0.04f, Color::Hex(0xFFF4C2)).At({w * 0.3f, h * 0.47f}),
    };
}

Object* Wheel(Object& car, const char* name, float side) {
    // A side of -1 is left and 1 is right, which puts the wheels at x = -0.22 and 0.22, about 0.22
    // ahead of the centre. As its own object, a wheel can be rotated by Car::TurnWheels without
    // the body.
    Object* wheel = TablePieces::Place(car, name, {side * kCarSize.x / 2, kCarSize.y * 0.28f});
    TablePieces::Paint(*wheel, WHEELS, Picture{Shape::RoundedRect({0.1f, 0.2f}, 0.03f, kTyre)});
    return wheel;
}

// Two rear tyres leave dark marks on the road while the car slides.
Object* Skidmarks(Object& car) {
    // Both trails hang under one object because Car::ShowSkidmarks switches the TrailRenderers it
    // finds below the skidmark handle.
    Object* marks = TablePieces::Place(car, "Skidmark", {});
    for (float side : {-1.0f, 1.0f}) {
        Object* tyre = TablePieces::Place(*marks, "Tyre", {side * kCarSize.x * 0.42f, -kCarSize.y * 0.3f});
        auto* trail = tyre->AddComponent<TrailRenderer>();
        trail->sortingLayer = SKIDS;
        trail->time = 1.6f;
        // Equal widths keep the mark from tapering; it disappears by fading from 0.55 to clear.
        trail->startWidth = 0.09f;
        trail->endWidth = 0.09f;
        trail->startColor = Color::Hex(0x0E1024, 0.55f);
        trail->endColor = Color::Hex(0x0E1024, 0);
    }
    return marks;
}

Template CarTemplate(int seat) {
    return [seat](Object& root) {
        auto* body = root.AddComponent<Rigidbody>(BodyType::DYNAMIC);
        body->SetGravityScale(0);
        body->SetMass(kCarMass);
        body->SetLinearDrag(kCarDrag);
        body->SetAngularDrag(4);
        // The edge radius adds 0.04 on each side, so a box made 0.08 smaller still ends up 0.44 by
        // 0.78, with rounded corners.
        auto* box = root.AddComponent<BoxCollider>(kCarSize - Vec2{0.08f, 0.08f});
        box->SetEdgeRadius(0.04f);
        box->SetMaterial(kBodywork);
        // Added before Car, so Car::Awake can find it with GetComponent if the handle is still
        // empty.
        auto* engineSound = root.AddComponent<AudioSource>();
        engineSound->clip = "engine";
        // Starts centred under the car; Car::PlaceShadow shifts it every step.
        Object* shadow = TablePieces::Place(root, "Shadow", {});
        TablePieces::Paint(*shadow, SHADOWS, Picture{Shape::RoundedRect(kCarSize, 0.14f, Color::Black().WithAlpha(0.3f))});
        TablePieces::Paint(root, CARS, CarPicture(seat));
        Object* exhaust = TablePieces::Place(root, "Exhaust", {kCarSize.x * 0.25f, -kCarSize.y / 2 - 0.08f});
        TablePieces::Paint(*exhaust, CARS,
                           Picture{Shape::Circle(0.06f, Color::Hex(0xC9D6FF, 0.45f)),
                                   Shape::Circle(0.045f, Color::Hex(0xC9D6FF, 0.3f)).At({0.03f, -0.1f})});
        auto* car = root.AddComponent<Car>();
        car->engineSound = engineSound;
        car->shadow = shadow;
        car->exhaust = exhaust;
        car->skidmark = Skidmarks(root);
        car->FLWheel = Wheel(root, "FLWheel", -1);
        car->FRWheel = Wheel(root, "FRWheel", 1);
    };
}

void BuildFloor(Object& root) {
    Object* floor = TablePieces::Place(root, "Floor", {});
    TablePieces::Paint(*floor, FLOOR, Picture{Shape::Rect({17.8f, 10}, kFloor).Gradient(kFloorEdge)});
}

Label* LapDisplay(Object& canvas, const std::string& name, Vec2 pos, float facing) {
    Object* plate = TableOverlay::Place(canvas, name, pos, {230, 92}, facing);
    auto* card = plate->AddComponent<Image>();
    card->color = Color::Hex(0x1E2240, 0.85f);
    card->cornerRadius = 28;
    card->outlineWidth = 4;
    card->outlineColor = Color::Hex(0x8AB8FF, 0.6f);
    auto* text = plate->AddComponent<Label>();
    text->style.size = 60;
    return text;
}

void BuildOverlay(Object& root, CarRacingGameMaster& game) {
    Object* canvas = TableOverlay::MakeCanvas(root);
    for (const SeatLayout& layout : kSeats) {
        int seat = int(layout.seat);
        auto* stick = TableOverlay::Place(*canvas, std::string(SeatStyle::Of(seat).name) + "Stick", layout.stick,
                                          {230, 230}, layout.facing)
                          ->AddComponent<Joystick>();
        stick->SetSeat(seat);
        // The seat keeps the stick's object, and SpawnCar gets the joystick back from the seat
        // through SeatControl.
        game.seats[size_t(seat)].control = &stick->object();
        game.seats[size_t(seat)].scoreText = TableOverlay::ScoreBadge(*canvas, seat, layout.badge, layout.facing);
    }
    // In the infield, one for each long side of the table.
    game.bottomLapCountText = LapDisplay(*canvas, "BottomLapCount", {0, -58}, 0);
    game.topLapCountText = LapDisplay(*canvas, "TopLapCount", {0, 58}, 180);
}

}  // namespace

void BuildCarRacingTemplate(Object& root) {
    auto* game = root.AddComponent<CarRacingGameMaster>();
    root.AddComponent<AudioManager>()->clips = {{"music", "music"}, {"go", "go"},       {"victory", "victory"},
                                                {"drift", "drift"}, {"applause", "applause"}};
    BuildFloor(root);
    game->trackTemplates = CarRacingTracks::All();
    // SpawnCar indexes this array by PLAYER, so the template order must match the seat numbers.
    for (int seat = 0; seat < 4; ++seat) game->carTemplates[size_t(seat)] = CarTemplate(seat);
    BuildOverlay(root, *game);
}

Picture CarRacingIcon() {
    using namespace IconKit;
    // Drawn back to front: body, cabin, window, tyres, then hubs on top of the tyres.
    return {Out(Shape::RoundedRect({0.8f, 0.2f}, 0.08f, kRed)).At({0, -0.08f}),
            Out(Shape::RoundedRect({0.4f, 0.18f}, 0.08f, kRed)).At({-0.04f, 0.08f}),
            Shape::RoundedRect({0.3f, 0.1f}, 0.04f, kSky).At({-0.04f, 0.09f}),
            Out(Shape::Circle(0.11f, kInk)).At({-0.24f, -0.2f}), Out(Shape::Circle(0.11f, kInk)).At({0.24f, -0.2f}),
            Shape::Circle(0.04f, kGrey).At({-0.24f, -0.2f}), Shape::Circle(0.04f, kGrey).At({0.24f, -0.2f})};
}

GameInfo CarRacingInfo() {
    GameInfo info = GameInfo::Of("Car Racing", BuildCarRacingTemplate, CarRacingIcon);
    // Having no clock here matches hasClock = false in the master, where completed laps end the
    // race.
    info.roundClock = std::nullopt;
    info.clocklessBound = kRaceBound;
    return info;
}

CP_REGISTER_GAME(RACING_CAR, CarRacingInfo)

}  // namespace cp
