/*
 * Builds the whole mini tank game as an object tree and registers it under MINI_TANK.
 * BuildMiniTankTemplate makes the sounds, the game component and the canvas first, because arenas,
 * seats and gauges are then attached to them. Shells, missiles, track marks, pickups and tanks are
 * templates: functions that fill a root object when they are run, so each instance gets components
 * of its own. A tank carries the templates of what it fires, and a projectile carries that of its
 * blast.
 */
#include "games/minitank/MiniTankTemplate.h"

#include <string>
#include <vector>

#include "games/minitank/MBullet.h"
#include "games/minitank/MTank.h"
#include "games/minitank/MTankBulletUI.h"
#include "games/minitank/MiniTankArenas.h"
#include "games/minitank/MiniTankGame.h"
#include "games/minitank/Missle.h"
#include "games/minitank/PickupItem.h"
#include "games/minitank/TrackSand.h"
#include "games/minitank/TrackSandEffect.h"
#include "games/tankcore/TankExplosion.h"
#include "games/tankcore/TankHud.h"
#include "games/tankcore/TankLook.h"
#include "match/GameRegistry.h"
#include "panels/IconKit.h"
#include "platform/physics/CircleCollider.h"
#include "platform/draw/Glow.h"
#include "platform/overlay/Image.h"
#include "platform/core/Object.h"
#include "platform/base/SeatStyle.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/draw/TrailRenderer.h"
#include "services/HealthUI.h"

namespace cp {

namespace {

// Each key is handed on beside the template it belongs to: the shell, missile and explosion keys
// go to the tank, the hit and missile blast keys to the projectile that sets them off.
constexpr const char* kShellKey = "minitank.shell";
constexpr const char* kHitKey = "minitank.hit";
constexpr const char* kMissleKey = "minitank.missile";
constexpr const char* kMissleBlastKey = "minitank.missile_blast";
constexpr const char* kExplosionKey = "minitank.explosion";
// Pickup glows and projectile trails take the layer just below these, 0 and 2, while track marks
// lie under both at -8.
constexpr int kPickupLayer = 1;
constexpr int kProjectileLayer = 3;
const Color kBrass = Color::Hex(0xFFE69A);
const Color kBrassDark = Color::Hex(0xA8841C);

// A rocket pointing along `angle`, centred at `at`, about 0.55 long at size 1.
std::vector<Shape> Rocket(Vec2 at, float angle, float size) {
    const Color body = Color::Hex(0xF2F2F2), trim = Color::Hex(0xEB5757), flame = Color::Hex(0xFFB347);
    auto s = [size](Vec2 v) { return v * size; };
    std::vector<Shape> parts{
        Shape::Polygon({s({-0.2f, 0.04f}), s({-0.2f, -0.04f}), s({-0.32f, 0})}, flame),
        Shape::Polygon({s({-0.18f, 0.05f}), s({-0.08f, 0.05f}), s({-0.22f, 0.14f})}, trim),
        Shape::Polygon({s({-0.18f, -0.05f}), s({-0.08f, -0.05f}), s({-0.22f, -0.14f})}, trim),
        Shape::Capsule(s({0.38f, 0.12f}), body).Outline(trim.Darker(0.3f), 0.025f * size),
        Shape::Polygon({s({0.26f, 0}), s({0.12f, 0.065f}), s({0.12f, -0.065f})}, trim),
    };
    // All parts are drawn round the origin with the nose towards +x, then placed with the same
    // offset and angle, which keeps the rocket in one piece.
    for (Shape& part : parts) part.At(at, angle);
    return parts;
}

Template ShellTemplate() {
    return [](Object& root) {
        root.name = "Shell";
        auto* body = root.AddComponent<Rigidbody>();
        body->SetGravityScale(0);
        body->SetMass(1);
        // Continuous collision keeps a small, fast shell from jumping over a thin wall between two
        // physics steps.
        body->SetBullet(true);
        body->SetFixedRotation(true);
        root.AddComponent<CircleCollider>(0.09f)->SetMaterial({0, 0});
        auto* look = root.AddComponent<ShapeRenderer>();
        look->sortingLayer = kProjectileLayer;
        look->SetShape(Shape::Capsule({0.24f, 0.11f}, kBrass).Outline(kBrassDark, 0.03f));
        auto* trail = root.AddComponent<TrailRenderer>();
        trail->sortingLayer = kProjectileLayer - 1;
        trail->time = 0.12f;
        trail->startWidth = 0.08f;
        trail->startColor = kBrass.WithAlpha(0.6f);
        trail->endColor = kBrass.WithAlpha(0);
        auto* shell = root.AddComponent<MBullet>();
        shell->explosionEffectPrefab = TankExplosion::Build(0.45f);
        shell->explosionEffectKey = kHitKey;
    };
}

Template MissleTemplate() {
    return [](Object& root) {
        root.name = "Missile";
        auto* body = root.AddComponent<Rigidbody>();
        body->SetGravityScale(0);
        // With forwardForce left at 0.5, this mass makes each physics step's push add 0.5 / 0.5 =
        // 1 unit of speed along the nose. The heavy drag below eats old sideways speed, so the
        // path bends to follow the nose.
        body->SetMass(0.5f);
        body->SetLinearDrag(8);
        body->SetAngularDrag(5);
        auto* area = root.AddComponent<CircleCollider>(0.15f);
        // A trigger reports overlaps without being blocked, which is what lets the missile pass
        // through walls.
        area->SetTrigger(true);
        auto* look = root.AddComponent<ShapeRenderer>();
        look->sortingLayer = kProjectileLayer;
        look->shadow = true;
        look->picture.shapes = Rocket({}, 0, 1.1f);
        // Ribbon and flame share one child, so Missle switches both on or off through trailTrans.
        Object* trailObject = root.CreateChild("Trail");
        trailObject->SetLocalPosition({-0.2f, 0});
        auto* trail = trailObject->AddComponent<TrailRenderer>();
        trail->sortingLayer = kProjectileLayer - 1;
        trail->time = 0.35f;
        trail->startWidth = 0.14f;
        trail->startColor = Color::Hex(0xFFB347, 0.8f);
        trail->endColor = Color::Hex(0x8A8FA8, 0);
        auto* flame = trailObject->AddComponent<Glow>();
        flame->sortingLayer = kProjectileLayer;
        flame->radius = 0.35f;
        flame->color = Color::Hex(0xFFB347, 0.6f);
        auto* missle = root.AddComponent<Missle>();
        missle->trailTrans = trailObject;
        missle->rotateSpeed = 420;  // degrees per second at a right angle to the target
        missle->explosionEffectPrefab = TankExplosion::Build(0.9f);
        missle->explosionEffectKey = kMissleBlastKey;
    };
}

Template TrackTemplate() {
    return [](Object& root) {
        root.name = "Track";
        auto* look = root.AddComponent<ShapeRenderer>();
        look->sortingLayer = -8;
        Color mark = Color::Hex(0x151930, 0.45f);
        look->picture = Picture{Shape::Rect({0.1f, 0.17f}, mark).At({0, 0.27f}), Shape::Rect({0.1f, 0.17f}, mark).At({0, -0.27f})};
        auto* track = root.AddComponent<TrackSand>();
        // Life and fade are equal, so a mark reaches zero alpha just as it is removed; a shorter
        // life would make it vanish while still visible.
        track->lifeTime = 2.5f;
        track->fadeTime = 2.5f;
    };
}

Picture PickupPicture(MiniTankGame::PickupItemType type) {
    using T = MiniTankGame::PickupItemType;
    const Color colour = type == T::HEALTH ? Color::Hex(0xEB5757) : type == T::MISSLE ? Color::Hex(0xF2994A) : Color::Hex(0x9B51E0);
    Picture p{Shape::Circle(0.34f, colour).RadialGradient(colour.Darker(0.25f)).Outline(Color::White(), 0.05f)};
    Color ink = Color::White();
    switch (type) {
        case T::HEALTH:
            p.shapes.push_back(Shape::RoundedRect({0.34f, 0.11f}, 0.03f, ink));
            p.shapes.push_back(Shape::RoundedRect({0.11f, 0.34f}, 0.03f, ink));
            break;
        case T::MISSLE:
            // The rocket reaches 0.26 ahead of its origin and 0.32 behind, so at size 0.95 its
            // middle lies about 0.03 too far back. Moving it 0.02 on both axes shifts it 0.028
            // along the 45 degree line and centres it on the disc.
            for (const Shape& part : Rocket({0.02f, 0.02f}, 45, 0.95f)) p.shapes.push_back(part);
            break;
        case T::SCALE_DOWN:
            for (int i = 0; i < 4; ++i) {
                // The arrows stand at 45, 135, 225 and 315 degrees. Each tip is 0.06 from the
                // centre and its base 0.24 out, so all four point inwards.
                float a = 45.0f + 90.0f * float(i);
                Vec2 tip = Vec2::FromAngle(a) * 0.06f, out = Vec2::FromAngle(a) * 0.24f;
                Vec2 side = Vec2::FromAngle(a + 90) * 0.08f;
                p.shapes.push_back(Shape::Polygon({tip, out + side, out - side}, ink));
            }
            break;
    }
    return p;
}

Template PickupTemplate(MiniTankGame::PickupItemType type) {
    // The type is captured by value because the function runs after this call has returned.
    return [type](Object& root) {
        root.name = "Pickup";
        root.AddComponent<CircleCollider>(0.38f)->SetTrigger(true);
        auto* glow = root.AddComponent<Glow>();
        glow->sortingLayer = kPickupLayer - 1;
        glow->radius = 0.8f;
        glow->color = Color::White().WithAlpha(0.18f);
        auto* look = root.AddComponent<ShapeRenderer>();
        look->sortingLayer = kPickupLayer;
        look->shadow = true;
        look->picture = PickupPicture(type);
        root.AddComponent<PickupItem>()->item = type;
    };
}

Template TankTemplate(int seat) {
    return [seat](Object& root) {
        root.tag = OneButtonTank::kTag;
        auto* body = root.AddComponent<Rigidbody>(BodyType::KINEMATIC);
        body->SetGravityScale(0);
        body->SetMass(3);
        body->SetLinearDrag(5);
        root.AddComponent<CircleCollider>(0.4f)->SetMaterial({0.1f, 0});
        Object* hull = root.CreateChild("Body");
        ShapeRenderer* hullSprite = TankLook::BuildBody(*hull, seat, TankLook::Build::TRACKED);
        Handle<Object> mounts[2];
        for (int i = 0; i < 2; ++i) {
            // Mounts hang on the hull rather than the root, so they turn and move with it. The
            // first sits at y 0.42, the second at -0.42, and they become misslePoint1 and
            // misslePoint2 in that order.
            Object* mount = hull->CreateChild("Missile mount " + std::to_string(i + 1));
            mount->SetLocalPosition({-0.12f, i == 0 ? 0.42f : -0.42f});
            auto* rocket = mount->AddComponent<ShapeRenderer>();
            rocket->sortingLayer = TankLook::kTankLayer;
            rocket->order = 3;
            rocket->picture.shapes = Rocket({}, 0, 0.8f);
            mounts[i] = mount;
        }
        Object* muzzle = root.CreateChild("Muzzle");
        // A shell centred here reaches back to 0.62 - 0.09 = 0.53, outside the tank's own 0.4
        // circle, so it doesn't start inside its shooter. A shorter muzzle or a larger collider
        // eats into that gap.
        muzzle->SetLocalPosition({0.62f, 0});
        TankLook::AddLights(root, seat);
        auto* tracks = root.CreateChild("Track effect")->AddComponent<TrackSandEffect>();
        tracks->object().SetLocalPosition({-0.3f, 0});
        tracks->trackPrefab = TrackTemplate();
        tracks->tankRb = body;

        // Comes last because it takes handles to the body, hull, muzzle and mounts built above.
        auto* tank = root.AddComponent<MTank>();
        tank->rb = body;
        tank->bodyTrans = hull;
        tank->bodySpriteRenderer = hullSprite;
        tank->bulletPointTrans = muzzle;
        tank->bulletPrefab = ShellTemplate();
        tank->bulletKey = kShellKey;
        tank->misslePrefab = MissleTemplate();
        tank->missleKey = kMissleKey;
        tank->misslePoint1 = mounts[0];
        tank->misslePoint2 = mounts[1];
        tank->explosionPrefab = TankExplosion::Build(1);
        tank->explosionKey = kExplosionKey;
    };
}

void BuildSeatGauges(const TankHud::SeatParts& parts, int seat, MiniTankGame::SeatGauges& out) {
    const SeatStyle& style = SeatStyle::Of(seat);
    Image* bar = TankHud::BuildBar(parts, "Health", {TankHud::kStripX + 120, -456}, {240, 32}, style.color);
    // HealthUI sits on the bar's parent, so when HideGameControls switches off that object, the
    // bar goes with it.
    auto* health = bar->object().Parent()->AddComponent<HealthUI>();
    health->healthBar = bar;
    out.healthUI = health;

    Object* row = TankHud::Place(parts, "Shells", {TankHud::kStripX + 120, -500}, {240, 44});
    auto* shells = row->AddComponent<MTankBulletUI>();
    for (size_t i = 0; i < shells->bullets.size(); ++i) {
        // Slots run -96, -48, 0, 48, 96: five steps of 48 fill the row's width of 240 and leave 4
        // between icons 44 wide. A mirror of -1 reverses them, putting shell 1 at 96.
        float x = parts.mirror * (-96.0f + 48.0f * float(i));
        auto* icon = TankHud::Element(*row, "Shell " + std::to_string(i + 1), {x, 0}, {44, 44})->AddComponent<Image>();
        icon->color = Color::Clear();
        icon->picture = Picture{Shape::Capsule({0.8f, 0.36f}, kBrass).Outline(kBrassDark, 0.08f).At({}, 90)};
        shells->bullets[i] = &icon->object();
    }
    out.bulletUI = shells;
}

std::array<Picture, 4> Thumbnails() {
    std::array<Picture, 4> out;
    for (size_t i = 0; i < 4; ++i) out[i] = ArenaBuilder::Thumbnail(MiniTankArenas::Layouts()[i], MiniTankArenas::Style());
    return out;
}

}  // namespace

void BuildMiniTankTemplate(Object& root) {
    auto* audio = root.AddComponent<AudioManager>();
    audio->clips = {{"music", "music"},         {"go", "go"},
                    {"victory", "victory"},     {"fired", "fired"},
                    {"explosion", "explosion"}, {"rocket_launching", "rocket_launching"},
                    {"collect_item", "collect_item"}};
    auto* game = root.AddComponent<MiniTankGame>();
    game->audioManager = audio;
    Canvas* canvas = TankHud::BuildCanvas(root);
    game->canvas = canvas;

    for (int i = 0; i < 4; ++i) {
        const auto& layout = MiniTankArenas::Layouts()[size_t(i)];
        // Map ids start at 1 while layouts count from 0, so Crossroads is map 1 and Zigzag is map
        // 4.
        game->mapHolders.push_back({i + 1, ArenaBuilder::Build(layout, MiniTankArenas::Style())});
    }
    using T = MiniTankGame::PickupItemType;
    // DropPickup draws evenly from this list, so each kind comes up one time in three; listing a
    // kind twice would raise its share to two in four.
    game->pickupItemPrefabs = {PickupTemplate(T::SCALE_DOWN), PickupTemplate(T::HEALTH), PickupTemplate(T::MISSLE)};

    for (int seat = 0; seat < 4; ++seat) {
        // WireSeat runs first because the gauges are placed with the parts it returns.
        TankHud::SeatParts parts = TankHud::WireSeat(*game, root, canvas->object(), seat, TankTemplate(seat));
        BuildSeatGauges(parts, seat, game->gauges[size_t(seat)]);
    }
    TankHud::BuildClocksAndMapChoice(*game, canvas->object(), Thumbnails());
}

Picture MiniTankIcon() { return IconKit::Tank(IconKit::kGreen, 0); }

GameInfo MiniTankInfo() { return GameInfo::Of("Mini Tank", BuildMiniTankTemplate, MiniTankIcon); }

CP_REGISTER_GAME(MINI_TANK, MiniTankInfo)

}  // namespace cp
