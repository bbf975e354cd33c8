/*
 * Assembles the bouncy tank game under one root object and describes it for the game registry. The
 * root gets the sounds, the game master and the canvas; then the four arenas become numbered maps,
 * and each of the four seats is wired with a tank template and a reload bar. A tank template hands
 * its tank a bullet template, which in turn sets the bullet's explosion, so tanks and bullets take
 * shape when those functions run on an object, not while the game itself is built.
 */
#include "games/bouncytank/BouncyTankTemplate.h"

#include <string>

#include "games/bouncytank/BTank.h"
#include "games/bouncytank/BTankBullet.h"
#include "games/bouncytank/BTankBulletUI.h"
#include "games/bouncytank/BouncyTankArenas.h"
#include "games/bouncytank/BouncyTankGameMaster.h"
#include "games/tankcore/TankExplosion.h"
#include "games/tankcore/TankHud.h"
#include "games/tankcore/TankLook.h"
#include "match/GameRegistry.h"
#include "panels/IconKit.h"
#include "panels/Icons.h"
#include "platform/physics/CircleCollider.h"
#include "platform/draw/Glow.h"
#include "platform/core/Object.h"
#include "platform/base/SeatStyle.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/draw/TrailRenderer.h"

namespace cp {

namespace {

constexpr const char* kBulletKey = "bouncytank.bullet";
constexpr const char* kPopKey = "bouncytank.pop";
constexpr const char* kExplosionKey = "bouncytank.explosion";
constexpr int kProjectileLayer = 3;

Template BulletTemplate() {
    return [](Object& root) {
        root.name = "Bullet";
        auto* body = root.AddComponent<Rigidbody>();
        body->SetGravityScale(0);
        body->SetMass(0.15f);
        body->SetBullet(true);
        body->SetFixedRotation(true);
        root.AddComponent<CircleCollider>(0.11f)->SetMaterial({0, 1});
        auto* glow = root.AddComponent<Glow>();
        // Glow and trail sit one layer under the bullet's picture, 2 against 3, so they do not
        // cover it.
        glow->sortingLayer = kProjectileLayer - 1;
        glow->radius = 0.45f;
        glow->color = Color::White().WithAlpha(0.3f);
        auto* trail = root.AddComponent<TrailRenderer>();
        trail->sortingLayer = kProjectileLayer - 1;
        trail->time = 0.18f;
        trail->startWidth = 0.16f;
        auto* look = root.AddComponent<ShapeRenderer>();
        look->sortingLayer = kProjectileLayer;
        look->picture = Picture{Shape::Circle(0.12f, Color::White()).RadialGradient(Color::Hex(0xD0D0D0)).Outline(Color::Hex(0x606060), 0.035f),
                                Shape::Circle(0.04f, Color::White()).At({-0.035f, 0.035f})};
        auto* bullet = root.AddComponent<BTankBullet>();
        bullet->sprite = look;
        bullet->trail = trail;
        bullet->explosionEffectPrefab = TankExplosion::Build(0.4f);
        bullet->explosionEffectKey = kPopKey;
    };
}

Template TankTemplate(int seat) {
    // The seat is captured by value because the function runs after this call has returned.
    return [seat](Object& root) {
        root.tag = OneButtonTank::kTag;
        auto* body = root.AddComponent<Rigidbody>(BodyType::KINEMATIC);
        body->SetGravityScale(0);
        body->SetMass(3);
        body->SetLinearDrag(5);
        root.AddComponent<CircleCollider>(0.4f)->SetMaterial({0.1f, 0});
        Object* hull = root.CreateChild("Body");
        ShapeRenderer* hullSprite = TankLook::BuildBody(*hull, seat, TankLook::Build::ROUND);
        Object* muzzle = root.CreateChild("Muzzle");
        // Lies outside the tank's own collider: a bullet of radius 0.11 centred here reaches back
        // to 0.55, which leaves 0.15 between it and the hull's radius of 0.4.
        muzzle->SetLocalPosition({0.66f, 0});
        TankLook::AddLights(root, seat);

        auto* tank = root.AddComponent<BTank>();
        tank->rb = body;
        tank->bodyTrans = hull;
        tank->bodySpriteRenderer = hullSprite;
        tank->mainColor = SeatStyle::Of(seat).color;
        tank->bulletPointTrans = muzzle;
        tank->bulletPrefab = BulletTemplate();
        tank->bulletKey = kBulletKey;
        tank->explosionPrefab = TankExplosion::Build(1);
        tank->explosionKey = kExplosionKey;
    };
}

// Pictures come out in layout order, the same order as mapHolders, so picture 0 shows map 1.
std::array<Picture, 4> Thumbnails() {
    std::array<Picture, 4> out;
    for (size_t i = 0; i < 4; ++i)
        out[i] = ArenaBuilder::Thumbnail(BouncyTankArenas::Layouts()[i], BouncyTankArenas::Style());
    return out;
}

}  // namespace

void BuildBouncyTankTemplate(Object& root) {
    auto* audio = root.AddComponent<AudioManager>();
    audio->clips = {{"music", "music"}, {"go", "go"},     {"victory", "victory"},
                    {"fire", "fire"},   {"pong", "pong"}, {"explosion", "explosion"}};
    auto* game = root.AddComponent<BouncyTankGameMaster>();
    game->audioManager = audio;
    Canvas* canvas = TankHud::BuildCanvas(root);
    game->canvas = canvas;

    // Maps are numbered from 1 while the layouts are indexed from 0, so layout 0 becomes map 1.
    for (int i = 0; i < 4; ++i)
        game->mapHolders.push_back({i + 1, ArenaBuilder::Build(BouncyTankArenas::Layouts()[size_t(i)], BouncyTankArenas::Style())});

    for (int seat = 0; seat < 4; ++seat) {
        TankHud::SeatParts parts = TankHud::WireSeat(*game, root, canvas->object(), seat, TankTemplate(seat));
        Image* bar = TankHud::BuildBar(parts, "Reload", {TankHud::kStripX + 120, -476}, {240, 36}, SeatStyle::Of(seat).light);
        // The component goes on the bar's parent, so BouncyTankGameMaster::HideGameControls, which
        // switches off the component's own object, takes the bar away with it.
        auto* reload = bar->object().Parent()->AddComponent<BTankBulletUI>();
        reload->loadingIndicator = bar;
        // SetUpTank looks the bar up by player number, so the index here must be the seat's PLAYER
        // value.
        game->bulletUIs[size_t(seat)] = reload;
    }
    TankHud::BuildClocksAndMapChoice(*game, canvas->object(), Thumbnails());
}

Picture BouncyTankIcon() {
    using namespace IconKit;
    return Add(Tank(kOrange, 30),
               // The shot's rebound, an arc over the tank that stays inside the icon.
               {Shape::Polygon(Icons::ArcBand({0, -0.1f}, 0.42f, 0.47f, 20, 140), kWhite.WithAlpha(0.5f))});
}

GameInfo BouncyTankInfo() { return GameInfo::Of("Bouncy Tank", BuildBouncyTankTemplate, BouncyTankIcon); }

CP_REGISTER_GAME(BOUNCY_TANK, BouncyTankInfo)

}  // namespace cp
