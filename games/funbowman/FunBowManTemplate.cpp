/*
 * Assembles the whole game under one root: sounds, game master, arena, a prefab and start point
 * per seat, and the overlay. Archers, arrows and blood drops are templates, functions that fill in
 * an empty root, so each one is put together when it is spawned. The archer template passes its
 * front direction on to the bow, and the bow hands the archer the points, lines and arrow template
 * it works with.
 */
#include "games/funbowman/FunBowManTemplate.h"

#include <string>

#include "games/common/SideViewArena.h"
#include "games/common/SideViewHud.h"
#include "games/common/SideViewSeats.h"
#include "games/common/TableOverlay.h"
#include "games/common/TablePieces.h"
#include "games/funbowman/Arrow.h"
#include "games/funbowman/FunBowManGameMaster.h"
#include "games/funbowman/SwingArcher.h"
#include "games/ragdollcore/ArrowLook.h"
#include "games/sidefightcore/FighterLook.h"
#include "match/GameRegistry.h"
#include "panels/IconKit.h"
#include "panels/Icons.h"
#include "platform/base/SeatStyle.h"
#include "platform/core/Object.h"
#include "platform/draw/LineRenderer.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/draw/TrailRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "services/AudioManager.h"

namespace cp {

namespace {

// Blood runs behind the floor and the ceiling, never over the seats' strips.
constexpr int kArcherLayer = 2, kBowLayer = 3, kArrowLayer = 4, kBloodLayer = SideViewArena::kArenaLayer - 1;
constexpr float kStartHeight = 0.9f;
constexpr float kArcherScale = 1.35f;
constexpr float kArrowTip = 0.5f, kArrowTail = 0.32f;
const Color kWood = Color::Hex(0xB07A4A), kWoodDark = Color::Hex(0x6A4526);

const SideViewArena::Style kArena{Color::Hex(0x27415A), Color::Hex(0x182A3C), Color::Hex(0x4A6A7E),
                                  Color::Hex(0x334E60), Color::Hex(0xFFD27A, 0.45f)};

Template ArrowTemplate() {
    return [](Object& root) {
        root.name = "Arrow";
        // Inert on the bow: its shape wakes when it is loosed.
        auto* shape = root.AddComponent<BoxCollider>(Vec2{0.3f, 0.08f});
        // The box is 0.3 wide and centred at x = -0.35, so it covers -0.5 to -0.2: only the front
        // end of the arrow can hit.
        shape->SetOffset({-kArrowTip + 0.15f, 0});
        // A trigger reports what it meets without pushing it; the arrow does its own sticking and
        // damage.
        shape->SetTrigger(true);
        shape->SetEnabled(false);
        ArrowLook::Parts look = ArrowLook::Build(root, root, kArrowLayer, kArrowTip, kArrowTail);
        auto* arrow = root.AddComponent<FunBowMan::Arrow>();
        arrow->trail = look.trail;
        // The head is also where the blood comes out after a hit.
        arrow->headTrans = look.head;
        // A drop gets a body but no collider, so it falls past everything. Its gravity is set by
        // the arrow that spawns it.
        arrow->bloodPrefab = [](Object& drop) {
            drop.name = "Blood";
            drop.AddComponent<Rigidbody>()->SetMass(0.01f);
            TablePieces::Paint(drop, kBloodLayer, Picture{Shape::Circle(0.07f, Color::Hex(0xD0344A))});
        };
    };
}

// The bow in front of the archer, `f` its front along the archer's own x.
void BuildBow(Object& root, SwingArcher& archer, float f) {
    Object* bow = TablePieces::Place(root, "Bow", {f * 0.3f, 0.02f});
    // The scale mirrors only the bow's picture. The points below are children of root, not of the
    // bow, so each multiplies its x by f itself.
    bow->SetLocalScale({f, 1});
    Picture arc{Shape::Polygon(Icons::ArcBand({-0.32f, 0}, 0.5f, 0.57f, -58, 116), kWood).Outline(kWoodDark, 0.015f),
                Shape::RoundedRect({0.08f, 0.18f}, 0.03f, kWoodDark).At({0.2f, 0})};
    TablePieces::Paint(*bow, kBowLayer, std::move(arc))->shadow = true;
    Object* tips[2];
    for (int i = 0; i < 2; ++i) {
        // The tips lie 0.43 above and below the bow's centre height of 0.02, giving 0.45 and
        // -0.41. Moving or resizing the bow means moving them too.
        tips[i] = TablePieces::Place(root, i == 0 ? "TopBowPoint" : "BottomBowPoint", {f * 0.24f, i == 0 ? 0.45f : -0.41f});
        // The string is two lines, one on each tip, and the archer keeps a handle to both.
        auto* line = tips[i]->AddComponent<LineRenderer>();
        line->sortingLayer = kBowLayer;
        line->width = 0.025f;
        line->color = Color::White().WithAlpha(0.85f);
        (i == 0 ? archer.stringLineTop : archer.stringLineBottom) = line;
    }
    archer.topBowPoint = tips[0];
    archer.bottomBowPoint = tips[1];
    // Slightly behind the archer's middle, while the arrow point below is in front of it at the
    // bow.
    archer.loadedBowPoint = TablePieces::Place(root, "LoadedBowPoint", {f * -0.05f, 0.02f});
    // The arrow's tip (its -x) points to the front.
    archer.arrowSprawnPoint = TablePieces::Place(root, "ArrowPoint", {f * 0.27f, 0.02f}, f > 0 ? 180.0f : 0.0f);
    // At 0.9 it is well clear of the archer's own colliders, which reach no further than 0.3 to
    // the side.
    archer.rayStartPoint = TablePieces::Place(root, "RayStartPoint", {f * 0.9f, 0.02f});
    Object* aim = TablePieces::Place(root, "AimHelper", {});
    Picture dots;
    // Six dots from 1.0 to 2.4 in front, fading from 0.55 to 0.2 opacity.
    for (int i = 0; i < 6; ++i)
        dots.shapes.push_back(Shape::Circle(0.035f, Color::White().WithAlpha(0.55f - 0.07f * float(i)))
                                  .At({f * (1.0f + 0.28f * float(i)), 0.02f}));
    TablePieces::Paint(*aim, kBowLayer, std::move(dots));
    archer.aimHelperTrans = aim;
    archer.arrowPrefab = ArrowTemplate();
}

// An archer of a seat: a round-bottomed little figure that rocks on its floor (or ceiling).
Template ArcherTemplate(int seat) {
    // The seat is captured by value, since the template runs after the loop that made it has moved
    // on.
    return [seat](Object& root) {
        bool ceiling = SideViewSeats::OnCeiling(seat);
        // Turned over on the ceiling, its own x runs the other way.
        float worldFront = SideViewSeats::CornerOf(seat).screenLeft ? 1.0f : -1.0f;
        // A ceiling seat at the screen's left faces right, but its half turn makes its own -x
        // point that way, so f is -1.
        float f = ceiling ? -worldFront : worldFront;
        root.tag = SideFighter::kTag;
        root.layer = kArcherLayer;
        // The sizes below are before this scale: the 0.3 circle ends up with a radius of about
        // 0.4.
        root.SetLocalScale(kArcherScale);
        auto* body = root.AddComponent<Rigidbody>();
        body->SetMass(1);
        body->SetAngularDrag(1.5f);
        // Negative gravity holds ceiling archers against the ceiling, and the blood drawn from
        // them takes the same sign.
        body->SetGravityScale(ceiling ? -1.0f : 1.0f);
        auto* seatShape = root.AddComponent<CircleCollider>(0.3f);
        // The circle's lowest point is at y = -0.5 and the torso's at -0.1, so an upright archer
        // stands on the round part and can rock.
        seatShape->SetOffset({0, -0.2f});
        seatShape->SetMaterial({0.6f, 0});
        auto* torso = root.AddComponent<BoxCollider>(Vec2{0.4f, 0.5f});
        torso->SetOffset({0, 0.15f});
        torso->SetMaterial({0.6f, 0});

        Object* look = TablePieces::Place(root, "Look", {});
        // Mirroring a child leaves the root's colliders and bow points unflipped.
        look->SetLocalScale({f, 1});
        auto* art = TablePieces::Paint(*look, kArcherLayer, FighterLook::Figure(seat));
        art->shadow = true;

        auto* archer = root.AddComponent<SwingArcher>();
        archer->rb = body;
        archer->sprite = art;
        // The same angle the game master spawns this seat with, so the archer's rest pose is its
        // starting pose.
        archer->restRotation = ceiling ? 180.0f : 0.0f;
        // Comes after the archer component, because building the bow fills in that component's
        // fields.
        BuildBow(root, *archer, f);
    };
}

void BuildOverlay(Object& root, FunBowManGameMaster& game) {
    Object* canvas = SideViewHud::BuildCanvas(root, game);
    for (int seat = 0; seat < 4; ++seat) {
        // The parts made here are passed on to the button and then to the wiring, so these three
        // calls have to stay in this order.
        SideViewHud::SeatParts parts = SideViewHud::BuildSeat(*canvas, seat, SideViewSeats::CornerOf(seat));
        Button* button = SideViewHud::BuildButton(parts, seat, "SHOOT");
        SideViewHud::WireFighterSeat(game, seat, button->object(), parts);
    }
    SideViewHud::BuildClocks(*canvas, game);
    // The rules are plain text: changing the reload time or the score elsewhere does not change
    // what the guide says.
    SideViewHud::BuildGuide(*canvas, game, "Fun Bowman",
                            {"Your archer sways, and the bow sways with it.", "PRESS: loose the arrow.", "RELEASE: hop.",
                             "A new arrow comes 2 s after a shot; a kill scores 1."});
}

}  // namespace

void BuildFunBowManTemplate(Object& root) {
    auto* audio = root.AddComponent<AudioManager>();
    audio->clips = {{"music", "music"}, {"go", "go"},     {"shoot", "shoot"}, {"jump", "jump"},
                    {"hurt", "hurt"},   {"die", "die"},   {"victory", "victory"}};
    auto* game = root.AddComponent<FunBowManGameMaster>();
    game->audioManager = audio;
    SideViewArena::Build(root, kArena);
    for (int seat = 0; seat < 4; ++seat) {
        // Each seat has its own template, as colour, front and gravity depend on the seat; the
        // start point is a separate object under the root.
        SideFightMaster::FighterSeat& wiring = game->fighterSeats[size_t(seat)];
        wiring.playerPrefab = ArcherTemplate(seat);
        wiring.playerPoint = TablePieces::Place(root, std::string(SeatStyle::Of(seat).name) + " Point",
                                                SideViewSeats::StartPoint(seat, kStartHeight));
    }
    BuildOverlay(root, *game);
}

Picture FunBowManIcon() {
    using namespace IconKit;
    // Echoes the game's bow with the same kind of arc band, plus one stick for the string and one
    // for the arrow.
    return {Shape::Polygon(Icons::ArcBand({-0.2f, 0}, 0.34f, 0.42f, -70, 140), kBrown),
            Stick({0.0f, 0.38f}, {0.0f, -0.38f}, 0.025f, kWhite.WithAlpha(0.8f)), Stick({-0.36f, 0.1f}, {0.3f, -0.1f}, 0.04f, kWhite),
            Out(Shape::Circle(0.12f, kYellow)).At({0.3f, 0.28f})};
}

// Hands over the build and icon functions themselves, not their results, so describing the game
// builds none of it.
GameInfo FunBowManInfo() { return GameInfo::Of("Fun Bowman", BuildFunBowManTemplate, FunBowManIcon); }

CP_REGISTER_GAME(FUN_BOWNMAN, FunBowManInfo)

}  // namespace cp
