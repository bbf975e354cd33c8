/*
 * Builds the shared menu panels as overlay objects and stores their handles in the game's master,
 * which later shows, hides and wires them. Overlay comes first, since its canvas root is the
 * parent handed to the other builders. Menus then calls those builders in drawing order. The
 * handles have to be filled before the master's Start, which wires the buttons and skips those it
 * finds empty.
 */
#include "games/scenekit/OwnScenePanels.h"

#include <algorithm>

#include "games/scenekit/OwnSceneMaster.h"
#include "panels/Icons.h"
#include "panels/MainOverlay.h"
#include "panels/PanelKit.h"
#include "platform/draw/Camera.h"
#include "platform/base/SeatStyle.h"
#include "platform/overlay/Canvas.h"
#include "platform/overlay/Image.h"
#include "platform/overlay/Label.h"
#include "platform/overlay/RectTransform.h"
#include "platform/core/Scene.h"
#include "services/Countdown_v2.h"

namespace cp::OwnScenePanels {

using namespace PanelKit;

Object* Overlay(Scene& scene) {
    scene.CreateObject("Main Camera")->AddComponent<Camera>();
    Object* root = scene.CreateObject("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<RectTransform>()->Stretch();
    BuildCurtain(scene);
    return root;
}

// The chip and caption are laid out from the card's height. At 440 x 130 the chip is 97.5 wide and
// centred at x -148.5, so it ends near -100; the caption is centred at 52 and 297 wide, so it
// starts near -97 and clears the chip.
Object* SeatBanner(Object* parent, const std::string& name, int seat, Vec2 size, Vec2 pos, const std::string& caption,
                   float facing) {
    const SeatStyle& s = SeatStyle::Of(seat);
    Object* card = Element(parent, name, size, pos);
    card->SetLocalRotation(facing);
    // A corner radius of half the height gives the card fully round ends.
    Card(card, s.color, size.y / 2)->outlineColor = s.dark;
    float chip = size.y * 0.75f;
    // The qualifier is needed because cp::Picture is a type of the same name.
    PanelKit::Picture(Element(card, "Seat", {chip, chip}, {-size.x / 2 + size.y * 0.55f, 0}), Icons::SeatChip(seat));
    Text(card, caption, std::min(54.0f, size.y * 0.45f), {size.y * 0.4f, 0}, {size.x - size.y * 1.1f, size.y});
    return card;
}

void HomeMenu(Object* root, OwnSceneMaster& game, const std::string& title, const cp::Picture& picture,
              const std::vector<PlayChoice>& plays) {
    Object* panel = MenuLayer(root, game.homeMenuPanelTrans, "HomeMenu");
    Shade(panel, 0.8f);
    Title(panel, title, 330);
    PanelKit::Picture(Element(panel, "Art", {300, 300}, {0, 90}), picture);
    float width = 520, gap = 40;
    // Centres the row of buttons: one choice sits at x 0, two at -280 and 280. The count becomes a
    // float before 1 is taken off, so an empty list cannot wrap around as an unsigned number
    // would.
    float left = -(float(plays.size()) - 1) * (width + gap) / 2;
    // Each new button is written through the choice's own pointer, so that handle must be set and
    // still exist during this call.
    for (size_t i = 0; i < plays.size(); ++i)
        *plays[i].field = TextButton(panel, plays[i].name, {width, 150}, {left + float(i) * (width + gap), -190}, kPlay,
                                     plays[i].caption, 56, Icons::Play());
    game.exitGameButton = TextButton(panel, "Exit", {300, 120}, {-770, -440}, kSlateLighter, "EXIT", kButton, Icons::Home());
}

void PauseControl(Object* root, OwnSceneMaster& game) {
    Object* panel = Layer(root, "PauseControl");
    // Starts hidden; PauseGame and ResumeGame later switch it through the handle linked here.
    panel->SetActive(false);
    game.pauseControlPanelTrans = panel;
    // The top-right corner is clear of the table in both games.
    game.pauseButton = IconButton(panel, "PauseButton", 104, {903, 485}, kSlate.WithAlpha(0.9f), Icons::Pause());
}

void Pausing(Object* root, OwnSceneMaster& game) {
    Object* panel = MenuLayer(root, game.pausingPanelTrans, "Pausing", true);
    Object* card = Dialog(panel, {760, 680});
    Text(card, "Paused", kTitle, {0, 240});
    game.resumeButton_Pausing = TextButton(card, "Resume", {480, 150}, {0, 70}, kPlay, "RESUME", 56, Icons::Play());
    game.replayButton_Pausing =
        TextButton(card, "Replay", {480, 130}, {0, -100}, kViolet, "REPLAY", kButton, Icons::Replay());
    game.menuButton_Pausing = TextButton(card, "Menu", {480, 130}, {0, -250}, kSlateLighter, "MENU", kButton, Icons::Home());
}

void Winner(Object* root, OwnSceneMaster& game) {
    Object* panel = Layer(root, "Winner");
    panel->SetActive(false);
    game.winnerPanelTrans = panel;
    // Listed in seat order, seat 0 then seat 1, because the loop below uses the seat as the index.
    Handle<Object>* texts[] = {&game.blueWinnerTextTrans, &game.redWinnerTextTrans};
    for (int seat = 0; seat < 2; ++seat) {
        std::string name = SeatStyle::Of(seat).name;
        Object* banner = SeatBanner(panel, name + "Winner", seat, {440, 130}, {0, 80}, name + " WINS!");
        // Hidden separately from its panel: ShowWinner activates the panel first and then just the
        // banner of the winning seat.
        banner->SetActive(false);
        *texts[seat] = banner;
    }
    Object* plate = Element(panel, "FinalScore", {360, 120}, {0, -200});
    Card(plate, kSlate.WithAlpha(0.9f), 40);
    // Left empty here; ShowWinner fills it with both scores, such as "8 : 5".
    game.finalScoreText = Text(plate, "", 80, {}, {340, 110});
}

void EndMatch(Object* root, OwnSceneMaster& game) {
    Object* panel = MenuLayer(root, game.endMatchPanelTrans, "EndMatch");
    Object* card = Dialog(panel, {900, 520}, 0.45f);
    Text(card, "Game over", kTitle, {0, 160});
    game.endMatchResultText = Text(card, "", 56, {0, 55}, {820, 80});
    game.endMatchResultText->style.color = kMist;
    game.replayButton_EndMatch =
        TextButton(card, "Replay", {360, 140}, {-200, -110}, kViolet, "REPLAY", kButton, Icons::Replay());
    game.menuButton_EndMatch =
        TextButton(card, "Menu", {360, 140}, {200, -110}, kSlateLighter, "MENU", kButton, Icons::Home());
}

// Nothing is linked into the master here, so the countdown has to be reached through its component
// or object. The label is already on the object when Countdown_v2 is attached.
void Countdown(Object* root) {
    Object* countdown = Element(root, "Countdown", {800, 400});
    auto* label = countdown->AddComponent<Label>();
    label->style.size = 220;
    label->style.outlineWidth = 12;
    countdown->AddComponent<Countdown_v2>();
}

void Menus(Object* root, OwnSceneMaster& game, const std::string& title, const cp::Picture& picture,
           const std::vector<PlayChoice>& plays) {
    // Later panels lie on top, so the pausing dialog covers the winner banner and the countdown,
    // and the home menu covers all the rest.
    PauseControl(root, game);
    Winner(root, game);
    Countdown(root);
    EndMatch(root, game);
    Pausing(root, game);
    HomeMenu(root, game, title, picture, plays);
}

}  // namespace cp::OwnScenePanels
