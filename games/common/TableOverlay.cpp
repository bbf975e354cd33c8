#include "games/common/TableOverlay.h"

#include "games/common/SeatArt.h"
#include "platform/overlay/Canvas.h"
#include "platform/overlay/Image.h"
#include "platform/overlay/Label.h"
#include "platform/core/Object.h"
#include "platform/overlay/RectTransform.h"
#include "platform/base/SeatStyle.h"

namespace cp {

namespace {
constexpr Vec2 kBadgeSize{210, 112};
constexpr Vec2 kClockSize{150, 96};
constexpr float kNumberSize = 76;
constexpr float kClockTextSize = 68;
const Color kPlate = Color::Hex(0x1E2240, 0.85f);
}  // namespace

Object* TableOverlay::MakeCanvas(Object& root) {
    Object* canvas = root.CreateChild("Canvas");
    canvas->AddComponent<Canvas>();
    return canvas;
}

Object* TableOverlay::Place(Object& parent, const std::string& name, Vec2 pos, Vec2 size, float facing) {
    Object* o = parent.CreateChild(name);
    auto* rt = o->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    o->SetLocalRotation(facing);
    return o;
}

Label* TableOverlay::ScoreBadge(Object& canvas, int seat, Vec2 pos, float facing) {
    const SeatStyle& style = SeatStyle::Of(seat);
    Object* holder = Place(canvas, std::string(style.name) + "Score", pos, kBadgeSize, facing);
    auto* card = holder->AddComponent<Image>();
    card->color = kPlate;
    card->cornerRadius = 30;
    card->outlineWidth = 6;
    card->outlineColor = style.color;
    card->shadow = true;
    auto* mark = Place(*holder, "Mark", {-52, 0}, {70, 70})->AddComponent<Image>();
    mark->color = Color::Clear();
    mark->picture = Picture{SeatArt::Mark(seat, 0.42f, style.color, style.light)};
    auto* number = Place(*holder, "Text", {38, 0}, {120, kBadgeSize.y})->AddComponent<Label>();
    number->style.size = kNumberSize;
    return number;
}

Label* TableOverlay::Clock(Object& canvas, const std::string& name, Vec2 pos, float facing) {
    Object* plate = Place(canvas, name, pos, kClockSize, facing);
    auto* card = plate->AddComponent<Image>();
    card->color = kPlate;
    card->cornerRadius = 28;
    card->outlineWidth = 4;
    card->outlineColor = Color::Hex(0x8AB8FF, 0.6f);
    auto* text = plate->AddComponent<Label>();
    text->style.size = kClockTextSize;
    return text;
}

}  // namespace cp
