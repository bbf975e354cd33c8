/*
 * Shows a banner that grows, holds and shrinks in one sequence. Awake fills in the missing parts
 * of its look and leaves it at scale 0. Each showing places and turns it first, and showing_ keeps
 * the sequence so that it can be cut short.
 */
#include "services/GoalPanel.h"

#include "platform/core/Object.h"
#include "platform/overlay/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"

namespace cp {

namespace {
constexpr float kGrowTime = 0.3f;
constexpr float kHoldTime = 1;
}  // namespace

void GoalPanel::Awake() {
    if (!GetComponent<RectTransform>()) object().AddComponent<RectTransform>()->sizeDelta = {760, 280};
    BuildLook();
    object().SetLocalScale(0);
}

void GoalPanel::BuildLook() {
    // A card set beforehand, or an Image already on the object, keeps its own look.
    if (!card) card = GetComponent<Image>();
    if (!card) {
        Image* img = object().AddComponent<Image>();
        img->color = Color::Hex(0x2C3358);
        img->cornerRadius = 48;
        img->outlineWidth = 8;
        img->outlineColor = Color::Hex(0xF2C94C);
        img->shadow = true;
        card = img;
    }
    if (!label) {
        Object* text = object().CreateChild("Text");
        text->AddComponent<RectTransform>()->Stretch();
        Label* l = text->AddComponent<Label>();
        l->text = "GOAL!";
        l->style.size = 160;
        l->style.color = Color::Hex(0xF2C94C);
        label = l;
    }
}

void GoalPanel::Show(Position pos) {
    switch (pos) {
        case Position::RIGHT: Play({sideX, 0}, 90); break;
        case Position::LEFT: Play({-sideX, 0}, -90); break;
    }
}

void GoalPanel::Play(Vec2 at, float degrees) {
    Object& self = object();
    // Ends an earlier showing, whose tweens would otherwise compete with the new ones for the
    // scale.
    Hide();
    self.SetLocalPosition(at);
    self.SetLocalRotation(degrees);
    TweenManager& tweens = scene().tweens();
    // Takes 0.3 + 1 + 0.3 = 1.6 seconds in all.
    showing_ = tweens.NewSequence(&self)
                   .Append(tweens.Scale(&self, 1.0f, kGrowTime))
                   .AppendInterval(kHoldTime)
                   .Append(tweens.Scale(&self, 0.0f, kGrowTime));
}

void GoalPanel::Hide() {
    // Killed before the scale is set, so that no later step brings the banner back.
    showing_.Kill();
    object().SetLocalScale(0);
}

}  // namespace cp
