/*
 * Builds a fixed showcase scene of shapes, text, lines, glows, particles and trails, and draws
 * four score chips over it. BuildDemoScene makes the camera and then runs one builder per group;
 * the builders create their objects through Add, which places an object and attaches one
 * component. kSeats is the shared table: pieces, labels, marks and overlay chips all use the same
 * seat number, 0 to 3. The scene is laid out in small world units, while the overlay has its own,
 * much larger coordinates.
 */
#include "app/DemoScene.h"

#include <cmath>
#include <string>

#include "app/DemoMotion.h"
#include "platform/draw/Camera.h"
#include "platform/time/Clock.h"
#include "platform/draw/DrawList.h"
#include "platform/core/Engine.h"
#include "platform/draw/Glow.h"
#include "platform/draw/LineRenderer.h"
#include "platform/core/Object.h"
#include "platform/draw/ParticleBurst.h"
#include "platform/core/Scene.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/draw/SpriteAnimation.h"
#include "platform/draw/TextRenderer.h"
#include "platform/draw/TrailRenderer.h"
#include "platform/draw/Viewport.h"

namespace cp {

namespace {

struct Seat {
    const char* name;
    Color main, light, dark;
    Vec2 piece, label;
    float facing;  // the label turns to face its edge
};

// Row order matters: Mark picks the shape by index and DrawDemoOverlay pairs row i with chips[i],
// so a reordering has to be matched in both.
const Seat kSeats[] = {
    {"BLUE", Color::Hex(0x2F80ED), Color::Hex(0x8AB8FF), Color::Hex(0x1B4F9C), {0, -3.3f}, {0, -4.35f}, 0},
    {"RED", Color::Hex(0xEB5757), Color::Hex(0xFF9C9C), Color::Hex(0x9E2B2B), {0, 3.3f}, {0, 4.35f}, 180},
    {"YELLOW", Color::Hex(0xF2C94C), Color::Hex(0xFFE69A), Color::Hex(0xA8841C), {7.0f, 0}, {8.1f, 0}, 90},
    {"GREEN", Color::Hex(0x27AE60), Color::Hex(0x7EE0A4), Color::Hex(0x15703B), {-7.0f, 0}, {-8.1f, 0}, -90},
};

constexpr float kOutline = 0.07f;

// Each seat's mark: circle, triangle, square, diamond.
Shape Mark(int seat, float r) {
    // The table is read before the switch, so seat must be 0 to 3; the default case below
    // therefore stands for seat 3.
    const Seat& s = kSeats[seat];
    switch (seat) {
        case 0:
            return Shape::Circle(r, s.main).Gradient(s.main.Darker(0.12f)).Outline(s.dark, kOutline);
        case 1:
            return Shape::Polygon({{0, r * 1.1f}, {-r * 1.05f, -r * 0.7f}, {r * 1.05f, -r * 0.7f}}, s.main)
                .Gradient(s.main.Darker(0.12f))
                .Outline(s.dark, kOutline);
        case 2:
            // The size is the full width and height, so r = 0.5 gives a square 0.9 wide, a little
            // under the circle's diameter of 1.
            return Shape::RoundedRect({r * 1.8f, r * 1.8f}, r * 0.3f, s.main)
                .Gradient(s.main.Darker(0.12f))
                .Outline(s.dark, kOutline);
        default:
            return Shape::Polygon({{0, r * 1.25f}, {-r * 1.1f, 0}, {0, -r * 1.25f}, {r * 1.1f, 0}}, s.main)
                .Gradient(s.main.Darker(0.12f))
                .Outline(s.dark, kOutline);
    }
}

// Returns the component, not the object; callers reach the object through object(). The layer
// takes effect only when T derives from Renderer, and is ignored for other components.
template <class T>
T* Add(Scene& scene, const std::string& name, Vec2 pos, int layer = 0) {
    Object* o = scene.CreateObject(name);
    o->SetPosition(pos);
    T* r = o->AddComponent<T>();
    // Decided at compile time, so a T that has no sortingLayer still compiles.
    if constexpr (std::is_base_of_v<Renderer, T>) r->sortingLayer = layer;
    return r;
}

void BuildArena(Scene& scene) {
    auto* arena = Add<ShapeRenderer>(scene, "Arena", {}, -10);
    arena->SetShape(Shape::RoundedRect({16.6f, 9.4f}, 0.6f, Color::Hex(0x2C3358))
                        .Gradient(Color::Hex(0x252B4D))
                        .Outline(Color::Hex(0x3B4475), 0.08f));
    auto* lines = Add<ShapeRenderer>(scene, "Centre circle", {}, -9);
    // The band is 1.6 - 1.52 = 0.08 thick, the same as the centre line's width below.
    lines->SetShape(Shape::Ring(1.6f, 1.52f, Color::White().WithAlpha(0.07f)));
    auto* mid = Add<LineRenderer>(scene, "Centre line", {}, -9);
    // The ends at -8.3 and 8.3 are half the arena's width of 16.6, so the line runs from side to
    // side.
    mid->points = {{-8.3f, 0}, {8.3f, 0}};
    mid->width = 0.08f;
    mid->color = Color::White().WithAlpha(0.07f);
}

void BuildSeats(Scene& scene) {
    for (int i = 0; i < 4; ++i) {
        const Seat& s = kSeats[i];
        auto* piece = Add<ShapeRenderer>(scene, s.name, s.piece);
        piece->SetShape(Mark(i, 0.5f));
        piece->shadow = true;
        piece->object().SetLocalRotation(s.facing);
        // The suffix keeps the label's object name apart from the piece's, which is the bare seat
        // name.
        auto* label = Add<TextRenderer>(scene, std::string(s.name) + " label", s.label, 1);
        label->text = s.name;
        label->style.size = 0.55f;
        label->object().SetLocalRotation(s.facing);
    }
}

void BuildBall(Scene& scene) {
    auto* ball = Add<ShapeRenderer>(scene, "Ball", {}, 2);
    ball->SetShape(Shape::Circle(0.3f, Color::White()).RadialGradient(Color::Hex(0xC9D6FF)).Outline(Color::Hex(0x8AB8FF), 0.05f));
    ball->shadow = true;
    // DemoMotion sets the position outright each frame, so the loop hangs on centre, not on where
    // Add put the ball: x runs from -5.2 to 5.2 and y from -2 to 2.4.
    auto* motion = ball->object().AddComponent<DemoMotion>();
    motion->centre = {0, 0.2f};
    motion->radii = {5.2f, 2.2f};
    // The trail and the glow sit on the ball's own object, so they move with it; their layer 1 is
    // one below the ball's 2.
    auto* trail = ball->object().AddComponent<TrailRenderer>();
    trail->sortingLayer = 1;
    trail->startWidth = 0.5f;
    trail->startColor = Color::Hex(0x8AB8FF, 0.7f);
    // The same hue at zero alpha, so the tail fades out without shifting colour.
    trail->endColor = Color::Hex(0x8AB8FF, 0);
    trail->time = 0.5f;
    auto* glow = ball->object().AddComponent<Glow>();
    glow->sortingLayer = 1;
    glow->radius = 1.3f;
    glow->color = Color::Hex(0x8AB8FF, 0.45f);
}

void BuildEffects(Scene& scene) {
    auto* sparks = Add<ParticleBurst>(scene, "Sparks", {-3.6f, 1.6f}, 3);
    sparks->picture = Picture{Shape::Star(5, 0.16f, 0.07f, Color::Hex(0xFFE69A))};
    sparks->loop = true;
    sparks->interval = 0.7f;
    // Shorter than the interval of 0.7, so one burst has died away before the next begins.
    sparks->lifetime = 0.45f;
    sparks->endColor = Color::Hex(0xF2C94C, 0);
    auto* hit = Add<ParticleBurst>(scene, "Hit", {3.6f, -1.6f}, 3);
    hit->picture = Picture{Shape::Ring(0.15f, 0.1f, Color::Hex(0xFF9C9C))};
    hit->loop = true;
    hit->interval = 0.5f;
    hit->count = 10;
    hit->endScale = 1.8f;
    // Shares its position with the face, which is on layer 2, so at layer -5 it forms a halo
    // behind it.
    auto* lamp = Add<Glow>(scene, "Lamp", {3.6f, 1.8f}, -5);
    lamp->radius = 2.2f;
    lamp->color = Color::Hex(0xF2C94C, 0.25f);
}

// A blinking face: the frame-by-frame animation.
void BuildFace(Scene& scene) {
    auto* face = Add<ShapeRenderer>(scene, "Face", {3.6f, 1.8f}, 2);
    face->shadow = true;
    // Builds one complete picture for a given eye opening from 0 to 1. The eye height is 0.04 +
    // 0.2 * eyeOpen: 0.24 when open, 0.14 at half, and 0.04 when shut, which leaves a thin slit
    // instead of nothing.
    auto frame = [](float eyeOpen) {
        Color skin = Color::Hex(0xF2C94C), dark = Color::Hex(0xA8841C);
        Picture p{Shape::Circle(0.6f, skin).Gradient(skin.Darker(0.1f)).Outline(dark, kOutline)};
        for (float x : {-0.22f, 0.22f})
            p.shapes.push_back(Shape::Ellipse({0.16f, 0.04f + 0.2f * eyeOpen}, Color::Hex(0x1E2240)).At({x, 0.14f}));
        p.shapes.push_back(Shape::Capsule({0.36f, 0.1f}, dark).At({0, -0.22f}));
        return p;
    };
    face->picture = frame(1);
    auto* anim = face->object().AddComponent<SpriteAnimation>();
    // At 8 frames per second one pass lasts a second: five open frames hold for 0.625 s, and the
    // blink (half, shut, half) takes the other 0.375 s.
    anim->clip.frames = {frame(1), frame(1), frame(1), frame(1), frame(1), frame(0.5f), frame(0), frame(0.5f)};
    anim->clip.framesPerSecond = 8;
    anim->Play();
}

void BuildShowcase(Scene& scene) {
    auto* clock = Add<ShapeRenderer>(scene, "Clock", {-3.6f, -1.6f});
    clock->picture = Picture{Shape::Circle(0.6f, Color::Hex(0x1B2040)).Outline(Color::Hex(0x8AB8FF), 0.06f),
                             Shape::Pie(0.5f, 90, -250, Color::Hex(0x8AB8FF, 0.85f))};
    clock->shadow = true;
    auto* star = Add<ShapeRenderer>(scene, "Trophy star", {-5.2f, 3.4f});
    star->SetShape(Shape::Star(5, 0.55f, 0.24f, Color::Hex(0xFFE69A)).Gradient(Color::Hex(0xF2C94C)).Outlined(0.06f));
    star->shadow = true;
    // Zero radii keep the star in place, but Update still writes its position every frame, so
    // centre must repeat the spawn point or the star would jump to the origin. A spin of 40
    // degrees per second is a full turn in 9 s.
    star->object().AddComponent<DemoMotion>()->radii = {};
    star->object().GetComponent<DemoMotion>()->centre = {-5.2f, 3.4f};
    star->object().GetComponent<DemoMotion>()->spin = 40;
    auto* paddle = Add<ShapeRenderer>(scene, "Paddle", {5.2f, -3.4f});
    paddle->SetShape(Shape::Capsule({1.8f, 0.4f}, Color::Hex(0x7EE0A4)).Gradient(Color::Hex(0x27AE60)).Outlined(0.06f));
    paddle->shadow = true;
    paddle->object().SetLocalRotation(20);
    auto* aim = Add<LineRenderer>(scene, "Aim", {}, 1);
    aim->points = {{-6.2f, -3.6f}, {-4.8f, -2.6f}, {-5.6f, -1.2f}, {-4.2f, -0.4f}};
    aim->width = 0.09f;
    aim->color = Color::White().WithAlpha(0.8f);
    // Layer 4 is above the ball's 2 and its trail's 1, so the ball passes behind the words.
    auto* title = Add<TextRenderer>(scene, "Title", {0, 0.35f}, 4);
    title->text = "Corner Party";
    title->style.size = 1.05f;
    title->style.outlineWidth = 0.06f;
    title->style.shadowOffset = {0.05f, -0.05f};
    auto* sub = Add<TextRenderer>(scene, "Subtitle", {0, -0.5f}, 4);
    sub->text = "shapes, trails, sparks and light";
    sub->style.size = 0.38f;
    sub->color = Color::Hex(0xC9D6FF);
}

}  // namespace

void BuildDemoScene(Scene& scene) {
    Object* cam = scene.CreateObject("Main Camera");
    cam->AddComponent<Camera>();
    BuildArena(scene);
    BuildSeats(scene);
    BuildShowcase(scene);
    BuildFace(scene);
    BuildEffects(scene);
    BuildBall(scene);
}

// A score chip at each seat's edge, turned to face it: the overlay hook at work.
void DrawDemoOverlay(Scene& scene, DrawList& list, const Viewport&) {
    // In kSeats order and in overlay coordinates: the second chip mirrors the first through the
    // origin, and the fourth mirrors the third.
    const Vec2 chips[] = {{-700, -470}, {700, 470}, {890, -330}, {-890, 330}};
    for (int i = 0; i < 4; ++i) {
        const Seat& s = kSeats[i];
        // Until the matching pop, everything is drawn in the chip's own upright space; the turn
        // carries the shadow, mark and score along with it.
        list.PushTransform(Affine::TRS(chips[i], s.facing, {1, 1}));
        list.RoundedRect({4, -4}, {260, 110}, 30, 0, Color(0, 0, 0, 0.25f));
        list.RoundedRect({}, {260, 110}, 30, 0, Paint::Linear({0, 55}, Color::Hex(0x2C3358), {0, -55}, Color::Hex(0x1E2240)));
        list.RoundedRectOutline({}, {260, 110}, 30, 0, 4, s.main);
        // Scales the world-sized mark up for the overlay: a radius of 0.6 becomes 33.6, within the
        // chip's half height of 55. It is popped before the text, whose size is already in overlay
        // units.
        list.PushTransform(Affine::TRS({-70, 0}, 0, {56, 56}));
        Mark(i, 0.6f).Draw(list);
        list.PopTransform();
        TextStyle score;
        score.size = 72;
        score.outlineWidth = 4;
        score.shadowOffset = {3, -3};
        int points = int(scene.clock().time) % 10;
        // Whole seconds, with each seat 3 ahead of the one before, wrapped to one digit: at 8.4 s
        // the chips read 8, 1, 4 and 7.
        list.Text(std::to_string((points + i * 3) % 10), {40, 0}, 0, score);
        list.PopTransform();
    }
}

}  // namespace cp
