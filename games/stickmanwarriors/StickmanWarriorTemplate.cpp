/*
 * Puts the stickman game together in code. The build function adds audio, solver settings, game
 * master and effects to the root, builds the arena, then gives each seat a stickman recipe, a
 * spawn point and its part of the overlay. Weapons and stickmen are Templates, functions that fill
 * in an object when they are run, so no fighter is made here. Each recipe copies what it needs,
 * because the local lists it was made from are gone by the time it runs.
 */
#include "games/stickmanwarriors/StickmanWarriorTemplate.h"

#include <string>

#include "games/common/SideViewArena.h"
#include "games/common/SideViewHud.h"
#include "games/common/SideViewSeats.h"
#include "games/common/TablePieces.h"
#include "games/ragdollcore/StickFigure.h"
#include "games/stickmanwarriors/DamageHandler.h"
#include "games/stickmanwarriors/EffectController.h"
#include "games/stickmanwarriors/StickmanWarrior.h"
#include "games/stickmanwarriors/StickmanWarriorGameMaster.h"
#include "games/stickmanwarriors/Weapon.h"
#include "match/GameRegistry.h"
#include "panels/IconKit.h"
#include "platform/core/Object.h"
#include "platform/draw/ParticleBurst.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/draw/TextRenderer.h"
#include "platform/base/SeatStyle.h"
#include "platform/overlay/Joystick.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SolverSettings.h"
#include "services/AudioManager.h"
#include "services/PopupDamage.h"

namespace cp {

namespace {

constexpr int kStickmanPhysicsLayer = 5;
// Draw order, not physics: blood goes over the weapons and the damage texts over both.
constexpr int kWeaponLayer = 3, kEffectLayer = 6, kPopupLayer = 7;
// Four tumbling figures of eleven hinges each: fewer solver passes still hold
// them together, and nothing in the arena is thin enough to need sweeping.
constexpr PhysicsWorld::Solver kLooseFigures{.velocityIterations = 4, .positionIterations = 2, .continuous = false};
// The hips stand this high over the floor.
constexpr float kHipHeight = StickFigure::kLegLength + 0.15f;

const SideViewArena::Style kArena{Color::Hex(0x2A2F52), Color::Hex(0x1B1F3B), Color::Hex(0x505A8C),
                                  Color::Hex(0x363E6B), Color::Hex(0xFF9C9C, 0.45f)};
const Color kWood = Color::Hex(0x9C6B3F), kWoodDark = Color::Hex(0x6A4526);
const Color kSteel = Color::Hex(0xD8DEF0), kSteelDark = Color::Hex(0x8A93C0);

// What a weapon is made of, running from the fist along -y.
struct WeaponKind {
    const char* name;
    int damage;
    float mass;
    float length;  // of the grip or shaft
    Picture picture;
    std::vector<Vec2> headShape;  // the striking end's outline, if it is not the shaft itself
};

// Every picture starts at the fist, y = 0, and runs down, so art and colliders share one origin.
// Sword and spear leave headShape empty and strike with the shaft box alone: the spear's box ends
// at -1.35 while its drawn tip reaches -1.42. Axe and hammer repeat the outline of their drawn
// head as headShape, so a change to one needs the same change in the other.
std::vector<WeaponKind> Weapons() {
    return {
        {"Sword", 10, 0.4f, 1.0f,
         Picture{Shape::Rect({0.08f, 0.2f}, kWoodDark).At({0, -0.1f}), Shape::Rect({0.3f, 0.06f}, kSteelDark).At({0, -0.2f}),
                 Shape::Polygon({{-0.06f, -0.22f}, {0.06f, -0.22f}, {0.06f, -0.92f}, {0, -1.02f}, {-0.06f, -0.92f}}, kSteel)
                     .Outline(kSteelDark, 0.02f)},
         {}},
        {"Axe", 15, 0.6f, 0.85f,
         Picture{Shape::Rect({0.07f, 0.85f}, kWood).Outline(kWoodDark, 0.02f).At({0, -0.42f}),
                 Shape::Polygon({{0.03f, -0.6f}, {0.3f, -0.52f}, {0.34f, -0.82f}, {0.03f, -0.8f}}, kSteel).Outline(kSteelDark, 0.02f)},
         {{0.03f, -0.6f}, {0.3f, -0.52f}, {0.34f, -0.82f}, {0.03f, -0.8f}}},
        {"Hammer", 20, 0.9f, 0.75f,
         Picture{Shape::Rect({0.07f, 0.75f}, kWood).Outline(kWoodDark, 0.02f).At({0, -0.37f}),
                 Shape::RoundedRect({0.36f, 0.22f}, 0.04f, kSteelDark).Outline(kSteelDark.Darker(0.3f), 0.02f).At({0, -0.75f})},
         {{-0.18f, -0.64f}, {0.18f, -0.64f}, {0.18f, -0.86f}, {-0.18f, -0.86f}}},
        {"Spear", 12, 0.5f, 1.35f,
         Picture{Shape::Rect({0.05f, 1.2f}, kWood).Outline(kWoodDark, 0.015f).At({0, -0.6f}),
                 Shape::Polygon({{-0.07f, -1.18f}, {0.07f, -1.18f}, {0, -1.42f}}, kSteel).Outline(kSteelDark, 0.02f)},
         {}},
    };
}

Template WeaponTemplate(const WeaponKind& kind) {
    // The kind is captured by value: the list it comes from is a temporary that ends with the loop
    // in the build function.
    return [kind](Object& root) {
        root.name = kind.name;
        auto* body = root.AddComponent<Rigidbody>();
        body->SetMass(kind.mass);
        body->SetAngularDrag(1);
        auto* shaft = root.AddComponent<BoxCollider>(Vec2{0.08f, kind.length});
        // The box is centred on its offset, so half a length down puts its top end at the fist:
        // the sword's 1.0 long box spans y 0 to -1.
        shaft->SetOffset({0, -kind.length / 2});
        shaft->SetMaterial({0.3f, 0.1f});
        if (!kind.headShape.empty()) root.AddComponent<PolygonCollider>(kind.headShape);
        auto* art = TablePieces::Paint(root, kWeaponLayer, kind.picture);
        art->shadow = true;
        auto* grip = root.AddComponent<HingeJoint>();
        // Limits of 0 to 0 leave the hinge no play, so the weapon turns with the body it is joined
        // to instead of dangling. They only count with the limits switched on.
        grip->SetLimits(0, 0);
        grip->SetUseLimits(true);
        auto* weapon = root.AddComponent<Weapon>();
        weapon->weaponName = kind.name;
        weapon->damage = kind.damage;
    };
}

// Builds one seat's ragdoll and wires it to its StickmanWarrior. The weapon list is copied in
// whole, so the fighter has every kind to pick from at each spawn.
Template StickmanTemplate(int seat, const std::vector<Template>& weapons) {
    return [seat, weapons](Object& root) {
        StickFigure::Parts parts =
            StickFigure::Build(root, {.seat = seat, .bodyType = BodyType::DYNAMIC, .physicsLayer = kStickmanPhysicsLayer});
        for (size_t i = 0; i < StickFigure::kPartCount; ++i) {
            // A weapon looks for a DamageHandler on the object it touches, so a part without one
            // could not be hurt. The name set here ends up in the hit text, after the weapon's
            // name.
            auto* handler = parts.part[i]->AddComponent<DamageHandler>();
            handler->handlerName = StickFigure::Kind(StickFigure::Part(i));
        }
        auto* stickman = root.AddComponent<StickmanWarrior>();
        using P = StickFigure::Part;
        // Slot i takes part i, so this list must follow the order of StickFigure::Part and hold
        // kPartCount entries. All slots have the same type, so the compiler would not notice an
        // arm wired as a leg.
        Handle<Object>* slots[] = {&stickman->head,          &stickman->upperBody,     &stickman->lowerBody,
                                   &stickman->upperLeftArm,  &stickman->lowerLeftArm,  &stickman->upperRightArm,
                                   &stickman->lowerRightArm, &stickman->upperLeftLeg,  &stickman->lowerLeftLeg,
                                   &stickman->upperRightLeg, &stickman->lowerRightLeg};
        for (size_t i = 0; i < StickFigure::kPartCount; ++i) *slots[i] = parts[P(i)];
        stickman->weaponPointTrans = parts.hand;
        stickman->weaponPrefabsList = weapons;
    };
}

Template BloodTemplate() {
    return [](Object& root) {
        root.name = "Blood";
        auto* drops = root.AddComponent<ParticleBurst>();
        drops->sortingLayer = kEffectLayer;
        drops->picture = Picture{Shape::Circle(0.07f, Color::White())};
        drops->count = 16;
        drops->lifetime = 0.5f;
        drops->speedMin = 1;
        drops->speedMax = 4;
        drops->gravity = 9;
        drops->startScale = 1;
        drops->endScale = 0.4f;
        drops->startColor = Color::Hex(0xD62D2D);
        // The end colour has alpha 0, so the drops fade out while they darken and shrink to 0.4 of
        // their size.
        drops->endColor = Color::Hex(0x8E1B1B, 0);
    };
}

Template PopupTemplate() {
    return [](Object& root) {
        root.name = "Popup";
        auto* text = root.AddComponent<TextRenderer>();
        text->sortingLayer = kPopupLayer;
        text->style.size = 0.32f;
        text->style.color = Color::Hex(0xFFE69A);
        text->style.outlineWidth = 0.05f;
        root.AddComponent<PopupDamage>()->text = text;
    };
}

// The canvas comes first because the seats hang from it. Each stick is wired in as its seat's
// control, which is where the game master finds it when it sets up the fighter.
void BuildOverlay(Object& root, StickmanWarriorGameMaster& game) {
    Object* canvas = SideViewHud::BuildCanvas(root, game);
    for (int seat = 0; seat < 4; ++seat) {
        SideViewHud::SeatParts parts = SideViewHud::BuildSeat(*canvas, seat, SideViewSeats::CornerOf(seat));
        Joystick* stick = SideViewHud::BuildStick(parts, seat);
        SideViewHud::WireFighterSeat(game, seat, stick->object(), parts);
    }
    SideViewHud::BuildClocks(*canvas, game);
}

}  // namespace

void BuildStickmanWarriorTemplate(Object& root) {
    // Audio and effects are kept in locals so that the game master can be handed both directly.
    auto* audio = root.AddComponent<AudioManager>();
    audio->clips = {{"music", "music"}, {"go", "go"}, {"kick", "kick"}, {"victory", "victory"}};
    root.AddComponent<SolverSettings>()->solver = kLooseFigures;
    auto* game = root.AddComponent<StickmanWarriorGameMaster>();
    game->audioManager = audio;
    auto* effects = root.AddComponent<EffectController>();
    effects->bloodEffecPrefab = BloodTemplate();
    effects->popupDamagePrefab = PopupTemplate();
    game->effectController = effects;
    SideViewArena::Build(root, kArena);

    std::vector<Template> weapons;
    // One recipe for each kind, made once; the four seats then get copies of the same list.
    for (const WeaponKind& kind : Weapons()) weapons.push_back(WeaponTemplate(kind));
    for (int seat = 0; seat < 4; ++seat) {
        FightRoundMaster::FighterSeat& wiring = game->fighterSeats[size_t(seat)];
        wiring.playerPrefab = StickmanTemplate(seat, weapons);
        // The point lies at hip height because the figure is placed by its hips; at floor level
        // the legs would start inside the floor.
        wiring.playerPoint = TablePieces::Place(root, std::string(SeatStyle::Of(seat).name) + " Point",
                                                SideViewSeats::StartPoint(seat, kHipHeight));
    }
    BuildOverlay(root, *game);
}

Picture StickmanWarriorIcon() {
    using namespace IconKit;
    // The long grey stick is a blade and the short brown one crosses its lower end nearly at a
    // right angle, which reads as a sword.
    return Add(Stickman(kWhite, {-0.1f, 0}),
               {Stick({0.06f, 0.02f}, {0.36f, 0.36f}, 0.05f, kGrey), Stick({0.04f, 0.08f}, {0.12f, -0.02f}, 0.05f, kBrown)});
}

GameInfo StickmanWarriorInfo() { return GameInfo::Of("Stickman Warriors", BuildStickmanWarriorTemplate, StickmanWarriorIcon); }

CP_REGISTER_GAME(STICK_WARRIOR, StickmanWarriorInfo)

}  // namespace cp
