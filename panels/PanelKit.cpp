/*
 * Creates the overlay's parts as child objects with their components, building the larger from the
 * smaller: a text button is an Element with a Card, a Picture and a Text, and a Dialog is a Card
 * over a Shade. Nothing is remembered here; callers get a pointer to the new part and set up the
 * rest themselves. The builders use the parent without a check, while Sound, OnClick and Show
 * quietly do nothing when their instance or handle is empty.
 */
#include "panels/PanelKit.h"

#include <algorithm>

#include "panels/GrowthUpAnimation.h"
#include "panels/Icons.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Image.h"
#include "platform/overlay/Label.h"
#include "platform/core/Object.h"
#include "platform/overlay/RectTransform.h"
#include "platform/core/Scene.h"
#include "services/AudioMaster.h"

namespace cp::PanelKit {

Object* Element(Object* parent, const std::string& name, Vec2 size, Vec2 pos) {
    Object* o = parent->CreateChild(name);
    o->AddComponent<RectTransform>()->sizeDelta = size;
    o->SetLocalPosition(pos);
    return o;
}

Object* Layer(Object* parent, const std::string& name) {
    Object* o = parent->CreateChild(name);
    o->AddComponent<RectTransform>()->Stretch();
    return o;
}

Label* Text(Object* parent, const std::string& text, float size, Vec2 pos, Vec2 box) {
    // A box without a width gets a default: size 48 gives 672 by about 67 units, while size 20 is
    // held at the 400 minimum, 28 high.
    if (box.x <= 0) box = {std::max(400.0f, size * 14), size * 1.4f};
    auto* label = Element(parent, "Label", box, pos)->AddComponent<Label>();
    label->text = text;
    label->style.size = size;
    // The outline grows with the text, about 6.9 for a 96 title, and stays at 3 for sizes up to
    // 42.
    label->style.outlineWidth = std::max(3.0f, size / 14);
    return label;
}

Image* Card(Object* o, Color fill, float cornerRadius, bool shadow) {
    auto* img = o->AddComponent<Image>();
    img->color = fill;
    img->cornerRadius = cornerRadius;
    img->outlineWidth = 6;
    img->shadow = shadow;
    return img;
}

Image* Picture(Object* o, const cp::Picture& picture) {
    auto* img = o->AddComponent<Image>();
    img->color = Color::Clear();
    img->picture = picture;
    return img;
}

Image* Shade(Object* parent, float alpha) {
    auto* img = Layer(parent, "Shade")->AddComponent<Image>();
    // Being a raycast target is what keeps fingers from reaching whatever lies below the shade.
    img->color = kNavy.WithAlpha(alpha);
    img->raycastTarget = true;
    return img;
}

Button* TextButton(Object* parent, const std::string& name, Vec2 size, Vec2 pos, Color fill,
                   const std::string& caption, float textSize, const cp::Picture& icon) {
    Object* o = Element(parent, name, size, pos);
    auto* button = o->AddComponent<Button>();
    // The radius never exceeds half the height, so a button lower than 64 units gets fully round
    // ends.
    Card(o, fill, std::min(32.0f, size.y * 0.5f));
    // For a 260 by 120 button the pad is 24 and the icon 74.4 wide, so the usable span runs from
    // -106 to 106. The icon is centred at -68.8 and moves the left limit to -21.6, which leaves
    // the caption a box 127.6 wide centred at 42.2.
    float pad = std::min(28.0f, size.y * 0.2f), iconSide = std::min(size.y * 0.62f, 100.0f);
    float left = -size.x * 0.5f + pad, right = size.x * 0.5f - pad;
    if (!icon.Empty()) {
        // Without a caption the icon goes to the button's centre instead of its left end.
        float x = caption.empty() ? 0 : left + iconSide * 0.5f;
        Picture(Element(o, "Icon", {iconSide, iconSide}, {x, 0}), icon);
        left += iconSide + 10;
    }
    if (!caption.empty()) Text(o, caption, textSize, {(left + right) * 0.5f, 0}, {right - left, size.y});
    return button;
}

Button* IconButton(Object* parent, const std::string& name, float diameter, Vec2 pos, Color fill,
                   const cp::Picture& icon) {
    Object* o = Element(parent, name, {diameter, diameter}, pos);
    auto* button = o->AddComponent<Button>();
    // A radius of half the diameter turns the square card into a circle.
    Card(o, fill, diameter * 0.5f);
    float side = diameter * 0.6f;
    Picture(Element(o, "Icon", {side, side}), icon);
    return button;
}

Object* MenuLayer(Object* parent, Handle<Object>& field, const std::string& name, bool realTime) {
    Object* o = Layer(parent, name);
    o->SetActive(false);  // so its parts wake when first shown, fully wired
    auto* grow = o->AddComponent<GrowthUpAnimation>();
    grow->delay = 0;
    grow->duration = 0.25f;
    grow->ease = Ease::OUT_BACK;
    grow->realTime = realTime;
    // Fills the caller's handle, through which the hidden layer can be found and shown later.
    field = o;
    return o;
}

Label* Title(Object* panel, const std::string& text, float y) { return Text(panel, text, kTitle, {0, y}); }

Button* BackButton(Object* panel) {
    return TextButton(panel, "Back", {260, 120}, {-790, -440}, kSlateLighter, "Back", kButton, Icons::Back());
}

Object* Dialog(Object* panel, Vec2 size, float shade) {
    // The shade is created before the card so that the card lies on top of it.
    Shade(panel, shade);
    Object* card = Element(panel, "Card", size);
    // The card catches fingers too, so a touch on its empty area stops there and does not fall
    // through to the shade.
    Card(card, kSlate, 40)->raycastTarget = true;
    return card;
}

void Sound(const std::string& name) {
    if (AudioMaster::Instance) AudioMaster::Instance->PlaySound(name);
}

void OnClick(const Alive& owner, const Handle<Button>& button, std::function<void()> fn) {
    if (Button* b = button.Get()) b->onClick.Add(owner, std::move(fn));
}

void Show(const Handle<Object>& o, bool on) {
    if (Object* obj = o.Get()) obj->SetActive(on);
}

}  // namespace cp::PanelKit
