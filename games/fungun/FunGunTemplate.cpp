/*
 * Builds the fun gun scene in code and registers the game. BuildFunGunTemplate adds the sound, the
 * game master and the arena, then gives each seat a gunman template and a start point; the overlay
 * comes last and writes its controls into the same master. Gunmen, bullets, remains and boxes are
 * only stored as templates here: functions that fill a root object when one is instantiated. Floor
 * and ceiling seats share one gunman builder, which flips signs for the ceiling.
 */
#include "games/fungun/FunGunTemplate.h"

#include <string>

#include "games/common/PooledBurst.h"
#include "games/common/TableOverlay.h"
#include "games/common/TablePieces.h"
#include "games/fungun/BoxFunGun.h"
#include "games/fungun/BulletFunGun.h"
#include "games/fungun/BulletUI.h"
#include "games/fungun/FunGunGameMaster.h"
#include "games/fungun/Snipper.h"
#include "games/sidefightcore/FighterLook.h"
#include "games/common/SideViewSeats.h"
#include "games/common/SideViewArena.h"
#include "games/common/SideViewHud.h"
#include "match/GameRegistry.h"
#include "panels/IconKit.h"
#include "platform/core/Object.h"
#include "platform/draw/LineRenderer.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/draw/TrailRenderer.h"
#include "platform/base/SeatStyle.h"
#include "platform/overlay/Image.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "services/AudioManager.h"
#include "services/AutoDestroy.h"

namespace cp {

namespace {

constexpr const char* kBulletKey = "fungun.bullet";
constexpr const char* kHitKey = "fungun.hit";
// Drawing layers, but kBoxLayer and kGunmanLayer are also set as the objects' own layers. Giving
// either the bullets' value of 4 would take it out of the gunmen's ground mask.
constexpr int kBoxLayer = 1, kGunmanLayer = 2, kArmLayer = 3, kBulletLayer = 4, kEffectLayer = 6;
// Bullets are on a physics layer of their own, which the ground check does not count.
constexpr int kBulletPhysicsLayer = 4;
constexpr float kArmLength = 0.62f;
const Color kBrass = Color::Hex(0xFFE69A);
const Color kGunMetal = Color::Hex(0x3A3F5C);

const SideViewArena::Style kArena{Color::Hex(0x2C3358), Color::Hex(0x1E2240), Color::Hex(0x4A5488),
                                   Color::Hex(0x343C66), Color::Hex(0x8AB8FF, 0.5f)};

// Drawn from the shoulder at the origin along positive x, so turning the arm object swings the
// whole gun about the shoulder.
Picture GunPicture() {
    Color edge = kGunMetal.Darker(0.3f);
    return Picture{Shape::RoundedRect({0.46f, 0.13f}, 0.04f, kGunMetal).Outline(edge, 0.025f).At({0.3f, 0}),
                   Shape::Rect({0.2f, 0.06f}, kGunMetal.Darker(0.15f)).At({0.58f, 0.01f}),
                   Shape::RoundedRect({0.08f, 0.18f}, 0.02f, kGunMetal).Outline(edge, 0.02f).At({0.26f, -0.1f}, -10),
                   Shape::Circle(0.075f, Color::Hex(0xF4C9A0)).Outline(Color::Hex(0xC08A5E), 0.02f).At({0.1f, 0})};
}

// The gunman's arm: it spins about the shoulder, the muzzle at its end, and a
// dotted line along it while a person's gun is ready.
void BuildArm(Object& look, Snipper& snipper) {
    Object* arm = TablePieces::Place(look, "GunArm", {0, 0.02f});
    TablePieces::Paint(*arm, kArmLayer, GunPicture())->shadow = true;
    // The muzzle at 0.62 + 0.08 = 0.70 lies just beyond the barrel, which ends at 0.58 + 0.2 / 2 =
    // 0.68.
    Object* muzzle = TablePieces::Place(*arm, "Muzzle", {kArmLength + 0.08f, 0});
    Object* aim = TablePieces::Place(*arm, "AimHelper", {});
    Picture dots;
    // Six dots from x = 0.95 to 2.25, fading from 0.5 to 0.15; a ninth would have a negative
    // alpha.
    for (int i = 0; i < 6; ++i)
        dots.shapes.push_back(Shape::Circle(0.035f, Color::White().WithAlpha(0.5f - 0.07f * float(i)))
                                  .At({0.95f + 0.26f * float(i), 0}));
    TablePieces::Paint(*aim, kArmLayer, std::move(dots));
    snipper.gunArmTrans = arm;
    snipper.bulletSprawnPoint = muzzle;
    snipper.aimHelperTrans = aim;
}

Template BulletTemplate() {
    return [](Object& root) {
        root.name = "Bullet";
        root.layer = kBulletPhysicsLayer;
        auto* body = root.AddComponent<Rigidbody>();
        body->SetGravityScale(0);
        body->SetMass(0.3f);
        // A push of 5 on a mass of 0.3 gives about 16.7 units a second, or 0.28 in a sixtieth of a
        // second. That is twice the bullet's own width of 0.14, so without bullet mode it could
        // jump through a thin collider.
        body->SetBullet(true);
        body->SetFixedRotation(true);
        root.AddComponent<CircleCollider>(0.07f)->SetMaterial({0, 0});
        TablePieces::Paint(root, kBulletLayer, Picture{Shape::Capsule({0.22f, 0.09f}, kBrass).Outline(Color::Hex(0xA8841C), 0.02f)});
        auto* trail = root.AddComponent<TrailRenderer>();
        trail->sortingLayer = kBulletLayer - 1;
        // At that speed the trail is about 1.7 units long.
        trail->time = 0.1f;
        trail->startWidth = 0.07f;
        trail->startColor = kBrass.WithAlpha(0.6f);
        trail->endColor = kBrass.WithAlpha(0);
        auto* bullet = root.AddComponent<BulletFunGun>();
        bullet->explosionEffectPrefab = PooledBurst::Build(0.5f, kEffectLayer, kBrass);
        bullet->explosionEffectKey = kHitKey;
        // A bullet that somehow meets nothing still goes back to the pool.
        root.AddComponent<AutoDestroy>()->lifeTime = 3;
    };
}

// What is left of a gunman: its figure in grey, tumbling off through its own
// floor (or ceiling) and fading.
Template DeadTemplate(int seat) {
    return [seat](Object& root) {
        root.name = "Dead Snipper";
        // No collider is added, so nothing stops the remains at the floor.
        auto* body = root.AddComponent<Rigidbody>();
        body->SetMass(1);
        Object* look = TablePieces::Place(root, "Look", {});
        look->SetLocalScale({1, SideViewSeats::OnCeiling(seat) ? -1.0f : 1.0f});
        auto* art = TablePieces::Paint(*look, kGunmanLayer, FighterLook::Figure(seat));
        art->color = Color::Hex(0x9AA0B8);
        art->alpha = 0.85f;
        root.AddComponent<AutoDestroy>()->lifeTime = 2;
    };
}

Template GunmanTemplate(int seat) {
    // The seat is captured by value, since the template runs after the loop that made it has
    // ended.
    return [seat](Object& root) {
        bool ceiling = SideViewSeats::OnCeiling(seat);
        // Multiplies the gravity and the heights of the colliders and the ground check: the torso
        // sits at -0.12 for a floor seat and at 0.12 for a ceiling one. A new collider needs the
        // same factor; the look is left unflipped here.
        float up = ceiling ? -1.0f : 1.0f;
        root.tag = SideFighter::kTag;
        root.layer = kGunmanLayer;
        auto* body = root.AddComponent<Rigidbody>();
        body->SetMass(1);
        body->SetFixedRotation(true);
        body->SetGravityScale(up);
        auto* torso = root.AddComponent<BoxCollider>(Vec2{0.46f, 0.66f});
        torso->SetEdgeRadius(0.05f);
        torso->SetOffset({0, -0.12f * up});
        torso->SetMaterial({0.4f, 0});
        Object* headShape = TablePieces::Place(root, "Head", {0, 0.42f * up});
        headShape->layer = kGunmanLayer;
        headShape->AddComponent<CircleCollider>(0.22f)->SetMaterial({0.4f, 0});
        // Just outside the body: the torso box ends 0.12 + 0.66 / 2 = 0.45 from the centre and its
        // edge radius adds 0.05, so a point at 0.52 reaches the floor but not the torso.
        Object* groundCheck = TablePieces::Place(root, "GroundCheck", {0, -0.52f * up});

        Object* look = TablePieces::Place(root, "Look", {});
        Object* figure = TablePieces::Place(*look, "Figure", {});
        TablePieces::Paint(*figure, kGunmanLayer, FighterLook::Figure(seat, false))->shadow = true;
        Object* head = TablePieces::Place(*figure, "HeadSprite", {0, FighterLook::kHeadY});
        auto* headSprite = TablePieces::Paint(*head, kGunmanLayer, FighterLook::Head(seat));
        headSprite->order = 1;

        auto* snipper = root.AddComponent<Snipper>();
        snipper->rb = body;
        snipper->headSP = headSprite;
        snipper->lookTrans = look;
        snipper->figureTrans = figure;
        snipper->m_GroundCheck = groundCheck;
        // All layers but the bullets' count as ground, those of boxes and gunmen too, so a gunman
        // can hop off a box.
        snipper->m_WhatIsGround = ~LayerBit(kBulletPhysicsLayer);
        snipper->bulletPrefab = BulletTemplate();
        snipper->bulletKey = kBulletKey;
        snipper->deadPrefab = DeadTemplate(seat);
        // The arm hangs from the look, not the figure, so it does not follow the figure's own
        // movements. It needs the Snipper to exist, as BuildArm stores its parts there.
        BuildArm(*look, *snipper);
    };
}

// All seven boxes hang under one root, so the game master clears the field by destroying that root
// alone.
Template BoxesTemplate() {
    return [](Object& root) {
        root.name = "Boxes";
        const Vec2 spots[] = {{-3.4f, 0.4f}, {-1.2f, -0.5f}, {0, 0.6f}, {1.3f, -0.3f}, {3.5f, 0.2f}, {-5.6f, 0}, {5.7f, -0.2f}};
        const Color wood = Color::Hex(0xB07A4A), plank = Color::Hex(0x7D5230);
        for (size_t i = 0; i < std::size(spots); ++i) {
            Object* box = TablePieces::Place(root, "Box", spots[i], float(i) * 7);
            box->layer = kBoxLayer;
            auto* body = box->AddComponent<Rigidbody>();
            body->SetMass(1.5f);
            body->SetAngularDrag(1);
            constexpr float size = 0.72f;
            box->AddComponent<BoxCollider>(Vec2{size, size})->SetMaterial({0.8f, 0});
            // The cross plank stays inside the box: 0.72 * 1.2 = 0.864 long at 45 degrees, it
            // reaches about 0.31 out from the centre each way, against a half side of 0.36.
            TablePieces::Paint(*box, kBoxLayer,
                               Picture{Shape::RoundedRect({size, size}, 0.06f, wood).Outline(plank, 0.05f),
                                       Shape::Rect({size * 1.2f, 0.07f}, plank).At({}, 45),
                                       Shape::Rect({size * 0.8f, 0.05f}, plank.WithAlpha(0.6f)).At({0, size / 2 - 0.1f}),
                                       Shape::Rect({size * 0.8f, 0.05f}, plank.WithAlpha(0.6f)).At({0, -size / 2 + 0.1f})})
                ->shadow = true;
            // Awake looks for a Rigidbody and does nothing without one, so the body is added
            // first.
            box->AddComponent<BoxFunGun>();
        }
    };
}

// Places five icons 50 apart, from -100 to 100; a mirror of -1 runs them the other way, from 100
// to -100. The array order is what counts: UpdateBulletUI lights icons from index 0, so the row
// empties from its last icon.
BulletUI* BuildBulletRow(const SideViewHud::SeatParts& parts) {
    Object* row = SideViewHud::Place(parts, "Rounds", {-455, -505}, {250, 40});
    auto* ui = row->AddComponent<BulletUI>();
    for (size_t i = 0; i < ui->bullets.size(); ++i) {
        float x = parts.mirror * (-100.0f + 50.0f * float(i));
        auto* icon = TableOverlay::Place(*row, "Round " + std::to_string(i + 1), {x, 0}, {40, 40})->AddComponent<Image>();
        icon->color = Color::Clear();
        icon->picture = Picture{Shape::Capsule({0.8f, 0.34f}, kBrass).Outline(Color::Hex(0xA8841C), 0.08f).At({}, 90)};
        ui->bullets[i] = &icon->object();
    }
    return ui;
}

void BuildOverlay(Object& root, FunGunGameMaster& game) {
    Object* canvas = SideViewHud::BuildCanvas(root, game);
    for (int seat = 0; seat < 4; ++seat) {
        SideViewHud::SeatParts parts = SideViewHud::BuildSeat(*canvas, seat, SideViewSeats::CornerOf(seat));
        Button* button = SideViewHud::BuildButton(parts, seat, "FIRE");
        SideViewHud::WireFighterSeat(game, seat, button->object(), parts);
        game.bulletUIs[size_t(seat)] = BuildBulletRow(parts);
    }
    SideViewHud::BuildClocks(*canvas, game);
    SideViewHud::BuildGuide(*canvas, game, "Fun Gun",
                            {"Your gun arm spins all by itself.", "PRESS: fire every loaded round.", "RELEASE: hop.",
                             "A round loads each second; a kill scores 1."});
}

}  // namespace

void BuildFunGunTemplate(Object& root) {
    auto* audio = root.AddComponent<AudioManager>();
    audio->clips = {{"music", "music"}, {"go", "go"},   {"ak47", "ak47"},
                    {"jump", "jump"},   {"die", "die"}, {"victory", "victory"}};
    auto* game = root.AddComponent<FunGunGameMaster>();
    game->audioManager = audio;
    SideViewArena::Build(root, kArena);
    // Only stored: the boxes appear when ResetField instantiates them.
    game->boxesPrefab = BoxesTemplate();
    for (int seat = 0; seat < 4; ++seat) {
        SideFightMaster::FighterSeat& wiring = game->fighterSeats[size_t(seat)];
        wiring.playerPrefab = GunmanTemplate(seat);
        wiring.playerPoint =
            TablePieces::Place(root, std::string(SeatStyle::Of(seat).name) + " Point", SideViewSeats::StartPoint(seat, 0.8f));
    }
    BuildOverlay(root, *game);
}

Picture FunGunIcon() {
    using namespace IconKit;
    // The barrel ends at 0.02 + 0.62 / 2 = 0.33, so the disc and star near 0.4 sit at its mouth.
    return {Out(Shape::RoundedRect({0.62f, 0.18f}, 0.06f, kPink)).At({0.02f, 0.12f}),
            Out(Shape::RoundedRect({0.16f, 0.36f}, 0.06f, kPink.Darker(0.2f))).At({-0.16f, -0.12f}, -12),
            Shape::Circle(0.06f, kYellow).At({0.4f, 0.12f}), Shape::Star(6, 0.12f, 0.06f, kYellow).At({0.42f, 0.12f})};
}

GameInfo FunGunInfo() { return GameInfo::Of("Fun Gun", BuildFunGunTemplate, FunGunIcon); }

CP_REGISTER_GAME(FUN_GUN, FunGunInfo)

}  // namespace cp
