/*
 * Lays out the settings, information, rating, age and notice screens. Each builder makes a layer
 * under the context's root, adds the component that runs the screen, then fills in that
 * component's handles to the buttons, texts and images it creates. Most also leave a handle to the
 * layer in the context's ui, through which the screen can be reached later. Nothing here reacts to
 * a press: that belongs to the components, and one such as InformationPanel reads its buttons in
 * Start, so the handles must be filled by then.
 */
#include <string>
#include <string_view>

#include "panels/AudioSettingButton.h"
#include "panels/Icons.h"
#include "panels/InformationPanel.h"
#include "panels/MainOverlay.h"
#include "panels/NoticeToast.h"
#include "panels/PanelBuilders.h"
#include "panels/PanelKit.h"
#include "panels/PrivacyPolicyPanel.h"
#include "panels/RateUsPanel.h"
#include "panels/SettingPanel.h"
#include "panels/UIMaster.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Image.h"
#include "platform/overlay/Label.h"
#include "platform/core/Object.h"
#include "platform/input/SeatKeys.h"
#include "platform/draw/Shape.h"
#include "platform/overlay/Slider.h"

namespace cp::PanelBuilders {

using namespace PanelKit;

namespace {

const Color kCap = Color::Hex(0xF4F1E8);

// The switch's look for one state: a pill with its knob at one end.
Object* SwitchLook(Object* parent, const char* name, bool on) {
    Object* o = Element(parent, name, {150, 76}, {150, 0});
    Card(o, on ? Color::Hex(0x27AE60) : kSlateLighter, 38, false);
    // The knob's offset also places the caption, which takes the opposite side. At 37 the knob's
    // edge is at 37 + 31 = 68 of 75, a margin of 7, the same as above and below it.
    float x = on ? 37.0f : -37.0f;
    Object* knob = Element(o, "Knob", {62, 62}, {x, 0});
    Card(knob, Color::White(), 31, false);
    Text(o, on ? "ON" : "OFF", 28, {-x * 0.95f, 0}, {80, 40});
    return o;
}

// One of the two sound switches: an icon, a name and its on and off looks.
Button* SoundSwitch(Object* panel, const char* name, const char* caption, float y, const cp::Picture& icon,
                    Handle<Object>& onIcon, Handle<Object>& offIcon) {
    // Both looks are built on the same spot and differ only in which one is active. They go out
    // through the two handle references, so the caller's component can swap them.
    Object* o = Element(panel, name, {560, 150}, {-470, y});
    auto* button = o->AddComponent<Button>();
    Card(o, kSlateLight, 36);
    // Qualified because the using directive brings in PanelKit's Picture function beside the type
    // cp::Picture, and the bare name would be ambiguous.
    PanelKit::Picture(Element(o, "Icon", {90, 90}, {-205, 0}), icon);
    Text(o, caption, kButton, {-40, 0}, {220, 80})->style.align = TextAlign::LEFT;
    onIcon = SwitchLook(o, "OnImage", true);
    offIcon = SwitchLook(o, "OffImage", false);
    offIcon->SetActive(false);  // both start on at every run
    o->AddComponent<AudioSettingButton>();
    return button;
}

// A key cap: the key's name, or an arrow for the arrow keys.
void KeyCap(Object* parent, std::string_view key, Vec2 pos, float width = 60) {
    Object* cap = Element(parent, "Key", {width, 60}, pos);
    Card(cap, kCap, 12, false)->outlineColor = Color::Hex(0x9AA0BC);
    // The angles turn a triangle that points right, so Right needs 0 and Up needs 90. The names
    // must match the key table's spelling exactly; any other name is printed as text.
    const std::pair<std::string_view, float> arrows[] = {{"Up", 90}, {"Left", 180}, {"Down", 270}, {"Right", 0}};
    for (auto [name, angle] : arrows)
        if (key == name) {
            cp::Picture arrow{Shape::Polygon({{0.3f, 0}, {-0.2f, 0.26f}, {-0.2f, -0.26f}}, kNavy).At({}, angle)};
            PanelKit::Picture(Element(cap, "Arrow", {44, 44}), arrow);
            return;
        }
    Label* l = Text(cap, std::string(key), 28, {0, 1}, {width, 56});
    // Dark letters on a light cap: the style's outline and shadow are switched off for this label
    // only.
    l->style.color = kNavy;
    l->style.outlineWidth = 0;
    l->style.shadowOffset = {};
}

// A seat's row in the controls table: its chip, its four direction keys and its button key.
Object* SeatKeysRow(Object* table, int seat, float y, SettingPanel& setting) {
    // The seat is used directly as an index into the key table, so it must be one the table holds;
    // Setting passes 0 to 3.
    const SeatKeys& keys = SeatKeys::Table()[size_t(seat)];
    Object* row = Element(table, SeatStyle::Of(seat).name, {880, 130}, {0, y});
    PanelKit::Picture(Element(row, "Seat", {96, 96}, {-370, 0}), Icons::SeatChip(seat));
    // The caps form an upside-down T. Steps of 66 across and 64 down leave gaps of 6 and 4 between
    // caps of 60.
    KeyCap(row, keys.up, {-200, 32});
    KeyCap(row, keys.left, {-266, -32});
    KeyCap(row, keys.down, {-200, -32});
    KeyCap(row, keys.right, {-134, -32});
    KeyCap(row, keys.button, {40, 0}, 190);
    Label* pad = Text(row, "", 28, {305, 0}, {250, 110});
    pad->wrap = true;
    pad->style.color = kMist;
    // Entries are added in the order the rows are built. Setting goes through the seats from 0
    // upwards, so an entry's index is its seat number; building the rows in another order would
    // break that.
    setting.padTexts.push_back(pad);
    return row;
}

}  // namespace

void Setting(const Context& c) {
    Object* panel = MenuLayer(c.root, c.ui.settingPanelTrans, "Setting");
    auto* setting = panel->AddComponent<SettingPanel>();
    Title(panel, "Settings");
    setting->musicControlButton = SoundSwitch(panel, "Music", "Music", 170, Icons::MusicNote(),
                                              setting->onMusicSwitchIcon, setting->offMusicSwitchIcon);
    setting->soundControlButton =
        SoundSwitch(panel, "Sound", "Sound", -10, Icons::Speaker(), setting->onSoundSwitchIcon, setting->offSoundSwitchIcon);

    Object* table = Element(panel, "Controls", {940, 700}, {430, 0});
    Card(table, kSlate.WithAlpha(0.8f), 36, false);
    Text(table, "Play with keys or gamepads", 40, {0, 290}, {900, 60});
    // The rows land at 170, 25, -120 and -265. With a height of 130 they stand 15 apart, and the
    // last ends at -330, inside the table's lower edge at -350. A fifth row would not fit.
    for (int seat = 0; seat < 4; ++seat) SeatKeysRow(table, seat, 170.0f - 145 * seat, *setting);
    setting->backButton = BackButton(panel);
}

void Information(const Context& c) {
    Object* panel = MenuLayer(c.root, c.ui.informationPanelTrans, "Information");
    auto* info = panel->AddComponent<InformationPanel>();
    // InformationPanel puts this address at the end of the text it shares.
    info->storePageUrl = c.options.links.storePage;
    Title(panel, "Corner Party", 400);
    Label* about = Text(panel,
                        "Up to four friends around one screen, each at a corner with a control of their own: "
                        "press, hold or steer. Bots take the empty seats. Quick play is one game; a tournament "
                        "plays three, five or seven and crowns a champion.",
                        40, {0, 160}, {1300, 300});
    about->wrap = true;
    about->style.color = kMist;
    info->shareButton = TextButton(panel, "Share", {400, 140}, {-230, -150}, kTeal, "SHARE", kButton, Icons::Share());
    info->rateButton = TextButton(panel, "Rate", {400, 140}, {230, -150}, kViolet, "RATE US", kButton, Icons::Star(true));
    Text(panel, "Version 1.0", kSmall, {0, -320})->style.color = kMist.WithAlpha(0.7f);
    info->backButton = BackButton(panel);
}

void RateUs(const Context& c) {
    Object* panel = Layer(c.root, "RateUs");
    panel->SetActive(false);
    c.ui.rateUsPanelTrans = panel;
    auto* rate = panel->AddComponent<RateUsPanel>();
    rate->storePageUrl = c.options.links.storePage;
    Object* card = Dialog(panel, {960, 600});
    Text(card, "Enjoying the party?", 72, {0, 200});
    Text(card, "Pick the stars to rate us", 40, {0, 115})->style.color = kMist;
    // The component has a named field for each star, so these arrays of pointers let one loop fill
    // them all. The three lists must keep the same order: index 0 is star 1 in each.
    Handle<Button>* stars[] = {&rate->star1, &rate->star2, &rate->star3, &rate->star4, &rate->star5};
    Handle<Object>* outlines[] = {&rate->outlineStar1, &rate->outlineStar2, &rate->outlineStar3, &rate->outlineStar4,
                                  &rate->outlineStar5};
    Handle<Object>* colours[] = {&rate->colorStar1, &rate->colorStar2, &rate->colorStar3, &rate->colorStar4,
                                 &rate->colorStar5};
    for (int i = 0; i < 5; ++i) {
        // Centres run from -300 to 300 in steps of 150, which leaves 10 between stars of 140.
        Object* star = Element(card, "Star" + std::to_string(i + 1), {140, 140}, {-300.0f + 150 * i, 0});
        *stars[i] = star->AddComponent<Button>();
        *outlines[i] = &PanelKit::Picture(Element(star, "Outline", {130, 130}), Icons::Star(false))->object();
        Object* filled = &PanelKit::Picture(Element(star, "Color", {130, 130}), Icons::Star(true))->object();
        // The filled star lies on the outline and starts hidden, so the dialog opens with five
        // empty stars.
        filled->SetActive(false);
        *colours[i] = filled;
    }
    rate->rateButton = TextButton(card, "Rate", {320, 130}, {0, -190}, kPlay, "RATE", 56);
    rate->laterButton = IconButton(card, "Later", 120, {420, 240}, kSlateLighter, Icons::Close());
    // Starts where its hint loop ends, so the loop runs on without a jump.
    Object* hand = Element(card, "Hand", {120, 120}, {120, -40});
    PanelKit::Picture(hand, Icons::Hand());
    rate->hand = hand;
}

void Privacy(const Context& c) {
    Object* panel = Layer(c.root, "Privacy");
    panel->SetActive(false);
    c.ui.privacyPanelTrans = panel;
    auto* privacy = panel->AddComponent<PrivacyPolicyPanel>();
    // The addresses are copied first because the checks further down read them from the component.
    privacy->urlTermOfService = c.options.links.termsOfService;
    privacy->urlPrivacyPolicy = c.options.links.privacyPolicy;
    Object* card = Dialog(panel, {1120, 780}, 0.8f);
    Text(card, "Before we play", 80, {0, 300});
    Label* why = Text(card, "How old are you? It decides which ads may be shown.", 38, {0, 205}, {1000, 110});
    why->wrap = true;
    why->style.color = kMist;
    privacy->yearOldText = Text(card, "18 Year(s) Old", 64, {0, 95});
    auto* slider = Element(card, "Age", {820, 100}, {0, -10})->AddComponent<Slider>();
    slider->minValue = 1;
    slider->maxValue = 99;
    slider->fillColor = kPlay;
    privacy->yearOldSlider = slider;
    // With an empty address the button is not made and its handle stays unset, so code that uses
    // the handle has to allow for that. The same goes for the privacy button below.
    if (!privacy->urlTermOfService.empty())
        privacy->termOfServiceButton =
            TextButton(card, "Terms", {400, 110}, {-220, -145}, kSlateLighter, "Terms of Service", 34);
    if (!privacy->urlPrivacyPolicy.empty())
        privacy->privacyButton = TextButton(card, "PrivacyPolicy", {400, 110}, {220, -145}, kSlateLighter, "Privacy Policy", 34);
    privacy->iAgreeButton = TextButton(card, "Agree", {440, 140}, {0, -285}, kPlay, "I AGREE", 56);
}

void Notice(const Context& c) {
    Object* holder = Layer(c.root, "Notice");
    // Unlike the rating and age dialogs, this layer is not switched off here and no handle to it
    // goes into the context's ui. The toast gets the pill apart from its holder, so the pill can
    // be hidden while the component stays active.
    auto* toast = holder->AddComponent<NoticeToast>();
    // Between the corner buttons; a long notice (a web address) takes a second line.
    Object* pill = Element(holder, "Pill", {1100, 120}, {0, -425});
    Card(pill, kNavy, 50)->outlineColor = kSlateLighter;
    toast->text = Text(pill, "", 34, {}, {1040, 110});
    toast->text->wrap = true;
    toast->pill = pill;
}

}  // namespace cp::PanelBuilders
