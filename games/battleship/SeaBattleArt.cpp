#include "games/battleship/SeaBattleArt.h"

#include "games/common/SeatArt.h"
#include "platform/core/Object.h"
#include "platform/draw/ParticleBurst.h"
#include "platform/base/SeatStyle.h"

namespace cp::SeaBattleArt {

namespace {
const Color kFrame = Color::Hex(0x1B2040);
const Color kWater = Color::Hex(0x24507F), kWaterDeep = Color::Hex(0x183863);
const Color kLine = Color::White().WithAlpha(0.14f);
const Color kSteel = Color::Hex(0xB7C0DA), kSteelDark = Color::Hex(0x6B7499);
const Color kGold = Color::Hex(0xF7C948);
}  // namespace

Picture Sea(int cells, float c) {
    float side = float(cells) * c;
    Picture p{Shape::RoundedRect({side + 0.36f, side + 0.36f}, 0.22f, kFrame),
              Shape::Rect({side, side}, kWater).Gradient(kWaterDeep)};
    for (int i = 1; i < cells; ++i) {
        float at = -side / 2 + float(i) * c;
        p.shapes.push_back(Shape::Rect({0.03f, side}, kLine).At({at, 0}));
        p.shapes.push_back(Shape::Rect({side, 0.03f}, kLine).At({0, at}));
    }
    return p;
}

Picture Hull(int seat, int length, int pivot, float c) {
    const SeatStyle& s = SeatStyle::Of(seat);
    float back = -(float(pivot) + 0.5f) * c + 0.08f, front = (float(length - pivot) - 0.5f) * c - 0.06f;
    float half = 0.3f * c, bow = front - 0.55f * c;
    Shape hull = Shape::Polygon({{back + 0.1f, -half},
                                 {bow, -half},
                                 {front, 0},
                                 {bow, half},
                                 {back + 0.1f, half},
                                 {back, half - 0.1f},
                                 {back, -half + 0.1f}},
                                kSteel)
                     .Gradient(kSteelDark, -90)
                     .Outline(s.dark, 0.05f);
    float mid = (back + bow) / 2, deck = bow - back - 0.25f * c;
    Picture p{hull, Shape::Capsule({deck, 0.16f * c}, s.color).At({mid, 0})};
    // A bridge per three cells, the seat's mark on the first.
    for (int i = 0; i < (length + 1) / 2; ++i) {
        float x = back + (float(i) * 2 + 0.7f) * c;
        if (x > bow - 0.2f * c) break;
        p.shapes.push_back(Shape::RoundedRect({0.34f * c, 0.36f * c}, 0.06f, kSteelDark).Outline(s.dark, 0.03f).At({x, 0}));
    }
    p.shapes.push_back(SeatArt::Mark(seat, 0.14f * c, Color::White(), s.dark).At({back + 0.7f * c, 0}));
    return p;
}

Picture Miss(float c) {
    return {Shape::Ring(0.26f * c, 0.18f * c, Color::White().WithAlpha(0.75f)),
            Shape::Circle(0.09f * c, Color::Hex(0xC9D6FF))};
}

Picture Hit(float c) {
    return {Shape::Circle(0.42f * c, Color::Hex(0xEB5757, 0.45f)),
            Shape::Star(8, 0.38f * c, 0.18f * c, Color::Hex(0xFF8A3D)).Outline(Color::Hex(0x9E2B2B), 0.03f),
            Shape::Circle(0.12f * c, Color::Hex(0xFFE69A))};
}

Picture ActiveFrame(float side) {
    return {Shape::RoundedRect({side + 0.26f, side + 0.26f}, 0.2f, Color::Clear()).Outline(kGold, 0.08f)};
}

Picture AimStrip() { return {Shape::Rect({1, 1}, Color::Hex(0xFFE69A, 0.22f))}; }

void SmallExplosion(Object& root) {
    auto* sparks = root.AddComponent<ParticleBurst>();
    sparks->sortingLayer = 6;
    sparks->picture = Picture{Shape::Star(4, 0.14f, 0.06f, Color::White())};
    sparks->count = 16;
    sparks->lifetime = 0.45f;
    sparks->startColor = Color::Hex(0xFFE69A);
    sparks->endColor = Color::Hex(0xEB5757, 0);
    auto* smoke = root.CreateChild("Smoke")->AddComponent<ParticleBurst>();
    smoke->sortingLayer = 5;
    smoke->picture = Picture{Shape::Circle(0.2f, Color::White())};
    smoke->count = 6;
    smoke->lifetime = 0.5f;
    smoke->speedMin = 0.3f;
    smoke->speedMax = 1;
    smoke->startColor = Color::Hex(0x8A93C0, 0.7f);
    smoke->endColor = Color::Hex(0x1E2240, 0);
    smoke->endScale = 2;
}

}  // namespace cp::SeaBattleArt
