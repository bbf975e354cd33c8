/*
 * Builds the whole game from code: the manager with its sounds, the arena, a fighting point and an
 * archer template for each of the four seats, and the overlay. The arena and overlay are built at
 * once, but archers and arrows are stored as templates that run later, an archer's template
 * putting the arrow's into the archer it makes. Two seat tests, right side and ceiling, decide
 * where an archer stands, which way it faces and which corner its display takes. The manager has
 * to exist before the seats and the overlay, which are wired into it.
 */
#include "games/stickmanarchery/StickmanArcheryTemplate.h"

#include <string>

#include "games/common/SideViewArena.h"
#include "games/common/SideViewHud.h"
#include "games/common/TablePieces.h"
#include "games/ragdollcore/ArrowLook.h"
#include "games/ragdollcore/StickFigure.h"
#include "games/stickmanarchery/Archers.h"
#include "games/stickmanarchery/Armor.h"
#include "games/stickmanarchery/Arrow.h"
#include "games/stickmanarchery/Bow.h"
#include "games/stickmanarchery/DamageHandler.h"
#include "games/stickmanarchery/StickmanArcheryGameMaster.h"
#include "match/GameRegistry.h"
#include "panels/IconKit.h"
#include "panels/Icons.h"
#include "platform/core/Object.h"
#include "platform/draw/LineRenderer.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/draw/TrailRenderer.h"
#include "platform/base/SeatStyle.h"
#include "platform/overlay/Button.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpringJoint.h"
#include "services/AudioManager.h"

namespace cp {

namespace {

using P = StickFigure::Part;

constexpr int kArcherPhysicsLayer = 5;
constexpr int kBaseLayer = -5, kBowLayer = 3, kArrowLayer = 4;
constexpr float kFightX = 6;
constexpr float kBaseHeight = 1;       // the feet stand this high over the floor
constexpr float kBaseLength = 2.3f;    // reaching into the floor, so a lower fighting point hides the rest
constexpr float kArmLength = 0.78f;
constexpr float kArrowTip = 0.55f, kArrowTail = 0.5f;
constexpr float kArrowGravity = 0.3f, kStringFrequency = 9;

const SideViewArena::Style kArena{Color::Hex(0x24304F), Color::Hex(0x182036), Color::Hex(0x4E5E86),
                                  Color::Hex(0x34406A), Color::Hex(0x7EE0A4, 0.4f)};
const Color kWoodDark = Color::Hex(0x6A4526);

bool OnRight(int seat) { return seat == 0 || seat == 2; }
// The game master turns figures by SideViewSeats::OnCeiling while this test places them, so both
// must name the same seats, here 1 and 2.
bool Ceiling(int seat) { return seat == 1 || seat == 2; }

SideViewHud::Corner CornerOf(int seat) { return {Ceiling(seat), !OnRight(seat)}; }

// Makes an arrow at rest: its body is kinematic and its spring and collider are off, so it neither
// falls nor strikes until those are switched. The component's handles are filled last, once the
// parts they point to exist.
Template ArrowTemplate() {
    return [](Object& root) {
        root.name = "Arrow";
        auto* body = root.AddComponent<Rigidbody>(BodyType::KINEMATIC);
        body->SetMass(0.15f);
        body->SetBullet(true);
        // A light fall and a stiff string: the arrow flies nearly along the bow across the arena.
        body->SetGravityScale(kArrowGravity);
        auto* spring = root.AddComponent<SpringJoint>();
        // With a rest length of 0 the spring pulls the arrow right up to its anchor instead of
        // holding it at a distance.
        spring->SetDistance(0);
        spring->SetFrequency(kStringFrequency);
        spring->SetEnabled(false);
        auto* shape = root.AddComponent<BoxCollider>(Vec2{0.36f, 0.1f});
        // The arrow points along negative x. A box 0.36 long centred at -0.37 covers -0.55 to
        // -0.19, so the front of the arrow strikes and the rest of the shaft does not.
        shape->SetOffset({-kArrowTip + 0.18f, 0});
        shape->SetTrigger(true);
        shape->SetEnabled(false);
        Object* sprite = TablePieces::Place(root, "Sprite", {});
        ArrowLook::Parts look = ArrowLook::Build(root, *sprite, kArrowLayer, kArrowTip, kArrowTail);
        auto* arrow = root.AddComponent<StickmanArchery::Arrow>();
        arrow->rb = body;
        arrow->spring = spring;
        arrow->trail = look.trail;
        arrow->tail = look.tail;
        arrow->head = look.head;
        arrow->sprite = sprite;
    };
}

std::vector<Picture> BowLooks() {
    // The band starts at 116 degrees and sweeps 128, to 244, which centres it on 180, so the bow
    // bulges towards negative x, the way the arrow points. Its ends fall near (0.1, 0.56) and
    // (0.1, -0.56), where BuildBow ties the string; a change to the arc has to move those points
    // too.
    auto arc = [](float inner, float outer) { return Icons::ArcBand({0.38f, 0}, inner, outer, 116, 128); };
    Picture plain{Shape::Polygon(arc(0.6f, 0.66f), Color::White()).Outline(kWoodDark, 0.015f),
                  Shape::RoundedRect({0.08f, 0.2f}, 0.03f, kWoodDark).At({-0.26f, 0})};
    Picture recurve{Shape::Polygon(arc(0.58f, 0.67f), Color::White()).Outline(kWoodDark, 0.015f),
                    Shape::Circle(0.05f, Color::White()).At({0.1f, 0.56f}), Shape::Circle(0.05f, Color::White()).At({0.1f, -0.56f}),
                    Shape::RoundedRect({0.09f, 0.22f}, 0.03f, kWoodDark).At({-0.26f, 0})};
    return {plain, recurve};
}

void BuildBow(Object& shoulder, Archers& archer) {
    // The bow sits at the end of the arm, which hangs along the shoulder's negative y. The turn of
    // 90 degrees lays the bow's own negative x along that same line, so the arrow leaves in the
    // direction the arm points.
    Object* bow = TablePieces::Place(shoulder, "Bow", {0, -kArmLength}, 90);
    bow->AddComponent<Rigidbody>(BodyType::STATIC)->SetMass(0.3f);  // posed by code like the figure
    bow->AddComponent<BoxCollider>(Vec2{0.12f, 1.0f})->SetOffset({-0.2f, 0});
    // Painted with an empty picture, because Bow chooses one of the looks given to it below.
    TablePieces::Paint(*bow, kBowLayer, {})->shadow = true;
    auto* look = bow->AddComponent<Bow>();
    look->bows = BowLooks();
    look->colors = {Color::Hex(0xB07A4A), Color::Hex(0xC9A227), Color::Hex(0x8AB8FF), Color::Hex(0xE0E0E0)};
    Object* tips[2];
    for (int i = 0; i < 2; ++i) {
        // The two halves of the string are separate lines, index 0 for the top and 1 for the
        // bottom, and the archer gets each under its own name.
        tips[i] = TablePieces::Place(*bow, i == 0 ? "TopPoint" : "BottomPoint", {0.1f, i == 0 ? 0.56f : -0.56f});
        auto* line = tips[i]->AddComponent<LineRenderer>();
        line->sortingLayer = kBowLayer;
        line->width = 0.025f;
        line->color = Color::White().WithAlpha(0.85f);
        // Both ends start on the bow's tip, so each half has no length until its points are
        // changed.
        line->points = {tips[i]->Position(), tips[i]->Position()};
        (i == 0 ? archer.stringLineTop : archer.stringLineBottom) = line;
    }
    archer.bow = bow;
    archer.topPointBow = tips[0];
    archer.bottomPointBow = tips[1];
    // It lies 0.45 out from the bow's origin on the negative x side, beyond the grip at -0.26, on
    // the line the arrow takes.
    archer.raycastPoint = TablePieces::Place(*bow, "RaycastPoint", {-0.45f, 0});
    archer.arrowPrefab = ArrowTemplate();
}

void BuildBase(Object& root, int seat, Archers& archer) {
    // The figure's origin is at its hips, so a centre one leg and half a base below them puts the
    // top of the base level with the feet. With the feet 1 above the floor, a base 2.3 long
    // reaches 1.3 into it, or 2.3 when the archer comes in 1 lower.
    Object* base = TablePieces::Place(root, "Base", {0, -StickFigure::kLegLength - kBaseLength / 2});
    base->AddComponent<BoxCollider>(Vec2{0.7f, kBaseLength});
    const SeatStyle& s = SeatStyle::Of(seat);
    TablePieces::Paint(*base, kBaseLayer,
                       Picture{Shape::Rect({0.5f, kBaseLength}, Color::Hex(0x4E5E86)).Gradient(Color::Hex(0x2E3658), 0),
                               Shape::RoundedRect({0.8f, 0.16f}, 0.05f, s.color).Outline(s.dark, 0.03f).At({0, kBaseLength / 2})});
    archer.baseGO = base;
}

// An archer of a seat: a stick figure posed by code, facing the other side, its bow on a
// straight arm that turns at the shoulder with the aim.
Template ArcherTemplate(int seat) {
    // The seat is captured by value because the template runs after this function has returned.
    // Seats 0 and 1 are built facing left and 2 and 3 facing right; the half turn of ceiling seats
    // 1 and 2 then reverses those two, so all four face the middle.
    return [seat](Object& root) {
        // Ceiling archers are turned over as they are made, which faces them the other way.
        bool facingLeft = OnRight(seat) != Ceiling(seat);
        // Posed by code: a static body moved each step costs the solver nothing, where a
        // kinematic one is an island of its own every step; arrows hit either alike.
        StickFigure::Parts parts = StickFigure::Build(root, {.seat = seat,
                                                             .bodyType = BodyType::STATIC,
                                                             .physicsLayer = kArcherPhysicsLayer,
                                                             .nested = true,
                                                             .mirrored = facingLeft});
        for (Object* part : parts.part) part->AddComponent<StickmanArchery::DamageHandler>();
        // The plate is a child of the upper body and has no DamageHandler of its own, which is
        // what that part's handler looks for. It therefore shields the upper body alone; a blow to
        // the head or a limb counts in full.
        Object* plate = TablePieces::Place(*parts[P::UPPER_BODY], "Armor", {0, 0.26f});
        TablePieces::Paint(*plate, 2, Picture{Shape::RoundedRect({0.3f, 0.32f}, 0.06f, Color::Hex(0xB8C0D8)).Outline(Color::Hex(0x6A7396), 0.03f)})
            ->order = 1;
        plate->AddComponent<Armor>()->armorAmount = 10;

        auto* archer = root.AddComponent<Archers>();
        archer->side = facingLeft ? Archers::SIDE::LEFT : Archers::SIDE::RIGHT;
        // One pivot carries both arms and the bow, so turning it aims them together.
        Object* shoulder = TablePieces::Place(*parts[P::UPPER_BODY], "Shoulder", {0, 0.44f});
        for (P arm : {P::UPPER_LEFT_ARM, P::UPPER_RIGHT_ARM}) parts[arm]->SetParent(shoulder, false);
        // The arms were placed relative to the upper body; under the new pivot their offset has to
        // be zero, or they would swing around a point beside the shoulder.
        for (P arm : {P::UPPER_LEFT_ARM, P::UPPER_RIGHT_ARM}) parts[arm]->SetLocalPosition({});
        // Both pieces of the left arm are set straight so that its end meets the bow, kArmLength
        // away. The right arm keeps its pose, and its pieces are handed to the archer below.
        parts[P::UPPER_LEFT_ARM]->SetLocalRotation(0);
        parts[P::LOWER_LEFT_ARM]->SetLocalRotation(0);
        archer->shoulder = shoulder;
        archer->rbBody = parts[P::UPPER_BODY]->GetComponent<Rigidbody>();
        archer->upperRightArm = parts[P::UPPER_RIGHT_ARM];
        archer->lowerRightArm = parts[P::LOWER_RIGHT_ARM];
        archer->transULLeg = parts[P::UPPER_LEFT_LEG];
        archer->transLLLeg = parts[P::LOWER_LEFT_LEG];
        archer->transURLeg = parts[P::UPPER_RIGHT_LEG];
        archer->transLRLeg = parts[P::LOWER_RIGHT_LEG];
        BuildBow(*shoulder, *archer);
        BuildBase(root, seat, *archer);
    };
}

void BuildOverlay(Object& root, StickmanArcheryGameMaster& game) {
    Object* canvas = SideViewHud::BuildCanvas(root, game);
    for (int seat = 0; seat < 4; ++seat) {
        // Each display sits on its archer's side: seat 0 gets the floor corner on the right, seat
        // 2 the ceiling corner on the right.
        SideViewHud::SeatParts parts = SideViewHud::BuildSeat(*canvas, seat, CornerOf(seat));
        Button* button = SideViewHud::BuildButton(parts, seat, "SHOOT");
        SideViewHud::WireFighterSeat(game, seat, button->object(), parts);
    }
    SideViewHud::BuildClocks(*canvas, game);
}

}  // namespace

void BuildStickmanArcheryTemplate(Object& root) {
    auto* audio = root.AddComponent<AudioManager>();
    audio->clips = {{"music", "music"}, {"go", "go"},       {"shoot", "shoot"},  {"hitted", "hitted"},
                    {"quack", "quack"}, {"death", "death"}, {"victory", "victory"}};
    auto* game = root.AddComponent<StickmanArcheryGameMaster>();
    game->audioManager = audio;
    SideViewArena::Build(root, kArena);
    // This is the height of a floor archer's origin: the floor, plus 1 for the base, plus a leg.
    // Ceiling seats take the same value negated, which relies on the arena being symmetrical about
    // y 0.
    float hips = SideViewArena::kFloorY + kBaseHeight + StickFigure::kLegLength;
    for (int seat = 0; seat < 4; ++seat) {
        // The seat list is indexed without being grown, so it must already hold four entries.
        FightRoundMaster::FighterSeat& wiring = game->fighterSeats[size_t(seat)];
        wiring.playerPrefab = ArcherTemplate(seat);
        Vec2 point{OnRight(seat) ? kFightX : -kFightX, Ceiling(seat) ? -hips : hips};
        wiring.playerPoint = TablePieces::Place(root, std::string(SeatStyle::Of(seat).name) + " FightPoint", point);
    }
    BuildOverlay(root, *game);
}

Picture StickmanArcheryIcon() {
    using namespace IconKit;
    // The icon's bow faces right, the reverse of the one in play: its band runs from -70 to 70
    // degrees, the string stands at x 0.04 near the band's ends, and the arrow's tip reaches 0.44.
    Picture p{Shape::Ring(0.2f, 0.12f, kRed.WithAlpha(0.6f)).At({0.26f, 0.26f}),
              Shape::Polygon(Icons::ArcBand({-0.1f, 0}, 0.34f, 0.4f, -70, 140), kBrown),
              Stick({0.04f, 0.37f}, {0.04f, -0.37f}, 0.025f, kWhite.WithAlpha(0.8f)), Stick({-0.38f, 0}, {0.34f, 0}, 0.04f, kWhite),
              Shape::Polygon({{0.44f, 0}, {0.3f, 0.08f}, {0.3f, -0.08f}}, kGrey)};
    return p;
}

GameInfo StickmanArcheryInfo() { return GameInfo::Of("Stickman Archery", BuildStickmanArcheryTemplate, StickmanArcheryIcon); }

CP_REGISTER_GAME(STICK_ARCHERY, StickmanArcheryInfo)

}  // namespace cp
