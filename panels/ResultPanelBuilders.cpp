/*
 * Builds the panels shown around the end of a round or match, plus the pause button and pause
 * dialog. Each builder creates a layer under the context's root and ties it to a handle in the
 * context's UI object: with Layer this is done by hand, while MenuLayer is given the handle. Where
 * a component is added, the builder then fills its handles. Seat loops run from 0 to 3 and write
 * through arrays of handle pointers, so those arrays must list their fields in seat order: blue,
 * red, yellow, green.
 */
#include <string>

#include "panels/ChampionPanel.h"
#include "panels/DrawPanel.h"
#include "panels/EndMatchPanel.h"
#include "panels/ForceEndRoundPanel.h"
#include "panels/Icons.h"
#include "panels/LoopAnimation.h"
#include "panels/MainOverlay.h"
#include "panels/MedalsUI.h"
#include "panels/PanelBuilders.h"
#include "panels/PanelKit.h"
#include "panels/PauseControlPanel.h"
#include "panels/PausingPanel.h"
#include "panels/PlusScorePanel.h"
#include "panels/UIMaster.h"
#include "panels/WinnerPanel.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Image.h"
#include "platform/overlay/Label.h"
#include "platform/core/Object.h"
#include "platform/overlay/RectTransform.h"
#include "platform/base/SeatStyle.h"

namespace cp::PanelBuilders {

using namespace PanelKit;

namespace {

// Where each seat's results show: its corner of the table, the far corners
// turned to face the players sitting there. `outward` is the local x that
// points at the screen's side edge.
struct Corner {
    Vec2 pos;
    float rotation;
    float outward;
};
// The seats at y 350 are turned by 180, which flips their local x. So for YELLOW at the right edge
// outward is -1: a child at local x -140 lands at 560 + 140 = 700 on the panel. RED is turned as
// well but sits on the left, so its outward is 1. A seat outside 0 to 2 gets GREEN's corner.
Corner CornerOf(int seat) {
    switch (seat) {
        case 0: return {{560, -350}, 0, 1};     // BLUE, bottom right
        case 1: return {{-560, 350}, 180, 1};   // RED, top left
        case 2: return {{560, 350}, 180, -1};   // YELLOW, top right
        default: return {{-560, -350}, 0, -1};  // GREEN, bottom left
    }
}

// Children turn along with this element, so callers lay out one seat and multiply x by outward for
// the rest.
Object* SeatCorner(Object* parent, int seat, const std::string& name) {
    Corner c = CornerOf(seat);
    Object* o = Element(parent, name, {560, 280}, c.pos);
    o->SetLocalRotation(c.rotation);
    return o;
}

// Picture is both a type and a PanelKit function, hence the two qualified names.
Image* Pic(Object* parent, const std::string& name, float side, Vec2 pos, const cp::Picture& picture) {
    return PanelKit::Picture(Element(parent, name, {side, side}, pos), picture);
}

}  // namespace

void Winner(const Context& c) {
    Object* panel = Layer(c.root, "Winner");
    panel->SetActive(false);
    c.ui.winnerPanelTrans = panel;
    auto* wp = panel->AddComponent<WinnerPanel>();
    Handle<Object>* banners[] = {&wp->blueWinPanel, &wp->redWinPanel, &wp->yellowWinPanel, &wp->greenWinPanel};
    for (int seat = 0; seat < 4; ++seat) {
        const SeatStyle& s = SeatStyle::Of(seat);
        Corner corner = CornerOf(seat);
        Object* b = Element(panel, std::string(s.name) + "Win", {400, 120}, corner.pos);
        b->SetLocalRotation(corner.rotation);
        Image* img = Card(b, s.color, 60);
        img->outlineColor = s.dark;
        Pic(b, "Seat", 96, {-140, 0}, Icons::SeatChip(seat));
        Text(b, "WINNER!", 56, {45, 0}, {280, 100});
        // Each banner is hidden on its own, so activating the panel brings up none of them until a
        // seat's banner is switched on.
        b->SetActive(false);
        *banners[seat] = b;
    }
}

void Draw(const Context& c) {
    Object* panel = Layer(c.root, "Draw");
    panel->SetActive(false);
    c.ui.drawPanelTrans = panel;
    auto* draw = panel->AddComponent<DrawPanel>();
    // One frame for each long side of the table, coming in from opposite ends.
    for (int i = 0; i < 2; ++i) {
        bool across = i == 1;
        // Half of 980 is 490, so a frame centred at 1500 begins at 1010, past the 960 half-width
        // of a 1920-wide layout. Both frames thus start off screen.
        Object* frame = Element(panel, across ? "TieTop" : "TieBottom", {980, 220}, {across ? 1500.0f : -1500.0f, across ? 250.0f : -250.0f});
        frame->SetLocalRotation(across ? 180 : 0);
        Card(frame, kSlateLight.WithAlpha(0.95f), 50);
        Label* tie = Text(frame, "IT'S A TIE!", 96, {0, 25}, {940, 120});
        tie->style.color = kGold;
        Text(frame, "Nobody wins this round", 34, {0, -62}, {940, 50})->style.color = kMist;
        (across ? draw->drawTextTrans2 : draw->drawTextTrans1) = frame;
    }
}

void PlusScore(const Context& c) {
    Object* panel = MenuLayer(c.root, c.ui.plusScorePanelTrans, "PlusScore");
    auto* ps = panel->AddComponent<PlusScorePanel>();
    Pic(panel, "Cup", 280, {0, 0}, Icons::Cup(kGold));
    Text(panel, "Points", 56, {0, -185}, {400, 80});
    // The same word again, upside down for the players on the far side.
    Text(panel, "Points", 56, {0, 185}, {400, 80})->object().SetLocalRotation(180);
    Handle<Object>* avatars[] = {&ps->blueButtonTrans, &ps->redButtonTrans, &ps->yellowButtonTrans, &ps->greenButtonTrans};
    Handle<Object>* badges[] = {&ps->blueScoreText, &ps->redScoreText, &ps->yellowScoreText, &ps->greenScoreText};
    for (int seat = 0; seat < 4; ++seat) {
        Object* group = SeatCorner(panel, seat, SeatStyle::Of(seat).name);
        // The avatar goes towards the side edge and the score towards the middle. For BLUE that is
        // 560 + 140 = 700 and 560 - 90 = 470; for RED, turned by 180, it is -700 and -470.
        float out = CornerOf(seat).outward;
        *avatars[seat] = &Pic(group, "Avatar", 170, {out * 140, 0}, Icons::SeatChip(seat))->object();
        // The score handle is given the whole badge, not its label, so the number has to be
        // reached through the badge's child.
        Object* badge = Element(group, "Badge", {210, 140}, {-out * 90, 0});
        Card(badge, kSlateLight, 40)->outlineColor = SeatStyle::Of(seat).dark;
        Text(badge, "0", 88, {0, 2}, {200, 130});
        *badges[seat] = badge;
    }
    Object* plus = Element(panel, "Plus", {200, 120});
    Card(plus, kGold, 60)->outlineColor = Color::Hex(0xA8841C);
    Label* plusText = Text(plus, "+2", 72, {0, 2}, {200, 120});
    plusText->style.outlineColor = Color::Hex(0x7A5A0C);
    // Here too the handle holds the plate with its label inside, so both move as one.
    ps->plusScoreText = plus;
}

void Champion(const Context& c) {
    Object* panel = MenuLayer(c.root, c.ui.championPanelTrans, "Champion");
    auto* champion = panel->AddComponent<ChampionPanel>();
    Text(panel, "Tournament over", 72, {0, 330}, {900, 100});
    Pic(panel, "Cup", 300, {0, 95}, Icons::Cup(kGold))->object().AddComponent<LoopAnimation>()->maxScaleFactor = 1.08f;
    champion->summaryText = Text(panel, "", 48, {0, -125}, {900, 70});
    champion->summaryText->style.color = kGold;
    Handle<Object>* trophies[] = {&champion->blueTrophyTrans, &champion->redTrophyTrans, &champion->yellowTrophyTrans,
                                  &champion->greenTrophyTrans};
    struct Medal {
        const char* name;
        const char* rank;
        cp::Picture picture;
    };
    // Best place first, in the same order as `slots` below, since index m pairs the two.
    const Medal medals[] = {{"Gold", "1ST", Icons::Medal(kGold, Color::Hex(0x2F80ED))},
                            {"Silver", "2ND", Icons::Medal(Color::Hex(0xC8D0E0), Color::Hex(0xEB5757))},
                            {"Copper", "3RD", Icons::Medal(Color::Hex(0xD08A4E), Color::Hex(0x27AE60))},
                            {"Lollipop", "4TH", Icons::Lollipop()}};
    for (int seat = 0; seat < 4; ++seat) {
        const SeatStyle& s = SeatStyle::Of(seat);
        Object* badge = SeatCorner(panel, seat, std::string(s.name) + "Trophy");
        auto* rt = badge->GetComponent<RectTransform>();
        // Replaces the 560 by 280 that SeatCorner gave it.
        rt->sizeDelta = {420, 260};
        Image* card = Card(badge, kSlateLight, 40);
        card->outlineColor = s.color;
        card->outlineWidth = 8;
        float out = CornerOf(seat).outward;
        Pic(badge, "Seat", 120, {out * 130, 22}, Icons::SeatChip(seat));
        champion->pointsTexts[size_t(seat)] = Text(badge, "", 34, {out * 130, -78}, {200, 50});
        auto* holder = badge->AddComponent<MedalsUI>();
        Handle<Object>* slots[] = {&holder->goldMedal, &holder->silverMedal, &holder->copperMedal, &holder->lollipopMedal};
        // Each seat gets all four medals at one and the same spot, because its final place isn't
        // known while building. They are readable when just one of them is active.
        for (int m = 0; m < 4; ++m) {
            Object* medal = Element(badge, medals[m].name, {220, 240}, {-out * 60, 0});
            Pic(medal, "Picture", 160, {0, 28}, medals[m].picture);
            Text(medal, medals[m].rank, 48, {0, -88}, {200, 60});
            *slots[m] = medal;
        }
        *trophies[seat] = badge;
    }
    Button* home = TextButton(panel, "Home", {320, 130}, {0, -300}, kPlay, "HOME", kButton, Icons::Home());
    champion->homeButton = &home->object();
}

void EndMatch(const Context& c) {
    Object* panel = MenuLayer(c.root, c.ui.endMatchPanelTrans, "EndMatch");
    auto* end = panel->AddComponent<EndMatchPanel>();
    Object* card = Dialog(panel, {980, 640}, 0.45f);
    Text(card, "Match over", kTitle, {0, 235});
    end->resultText = Text(card, "", 52, {0, 140}, {900, 70});
    end->resultText->style.color = kGold;
    end->replayButton = TextButton(card, "Replay", {380, 140}, {-210, 20}, kViolet, "REPLAY", kButton, Icons::Replay());
    end->homeButton = TextButton(card, "Home", {380, 140}, {210, 20}, kSlateLighter, "HOME", kButton, Icons::Home());
    // Without a link the dialog ends here, leaving the promotion handles and address unset.
    // Anything needed in both cases has to be built above this line.
    if (c.options.links.promotedGame.empty()) return;
    end->promotedGameUrl = c.options.links.promotedGame;
    // 200 tall around -190, the strip covers -290 to -90: below the buttons, which end at 20 - 70
    // = -50, and above the card's lower edge at -320.
    Object* strip = Element(card, "Promote", {900, 200}, {0, -190});
    Card(strip, kSlateLight, 30, false);
    // Starts with an empty picture; the slides are handed over separately on the next line.
    end->gamePromoteImage = Pic(strip, "Art", 170, {-340, 0}, {});
    end->gamePromoteSprites = Icons::PromoSlides();
    Text(strip, "Try our new game!", 38, {-40, 0}, {360, 60});
    end->downloadNowButton = TextButton(strip, "Download", {290, 110}, {285, 0}, kPlay, "GET IT", kButton, Icons::Download());
}

void ForceEndRound(const Context& c) {
    Object* panel = Layer(c.root, "ForceEnd");
    panel->SetActive(false);
    c.ui.forceEndRoundPanelTrans = panel;
    auto* force = panel->AddComponent<ForceEndRoundPanel>();
    // Centred at 450 and 120 tall, it spans 390 to 510, just inside the top edge of a 1080-tall
    // layout at 540.
    force->forceEndRoundButton = TextButton(panel, "ForceEndRound", {400, 120}, {0, 450}, kPink, "END ROUND");
}

void BestScore(const Context& c) {
    Object* panel = MenuLayer(c.root, c.ui.bestScorePanelTrans, "BestScore");
    Object* card = Dialog(panel, {800, 500});
    Text(card, "Best score", kTitle, {0, 130});
    Text(card, "0", 160, {0, -60}, {600, 200})->style.color = kGold;
}

void PauseControl(const Context& c) {
    Object* panel = Layer(c.root, "PauseControl");
    panel->SetActive(false);
    c.ui.pauseControlPanelTrans = panel;
    auto* pc = panel->AddComponent<PauseControlPanel>();
    Button* pause = IconButton(panel, "PauseButton", PauseControlPanel::kButtonSize, {}, kSlate.WithAlpha(0.9f),
                               Icons::Pause());
    // At the middle of the right edge until a game places it.
    pause->GetComponent<RectTransform>()->SetAnchor({1, 0.5f});
    // With the anchor on the right edge, a negative x moves the button inwards.
    pause->object().SetLocalPosition({-PauseControlPanel::kEdgeGap, 0});
    pc->pauseButton = &pause->object();
}

void Pausing(const Context& c) {
    Object* panel = MenuLayer(c.root, c.ui.pausingPanelTrans, "Pausing", true);
    auto* pausing = panel->AddComponent<PausingPanel>();
    // The lower edge is at -340 and HOME reaches down to -250 - 65 = -315, so another button would
    // need a taller card.
    Object* card = Dialog(panel, {760, 680});
    Text(card, "Paused", kTitle, {0, 240});
    pausing->resumeButton = TextButton(card, "Resume", {480, 150}, {0, 70}, kPlay, "RESUME", 56, Icons::Play());
    pausing->replayButton = TextButton(card, "Replay", {480, 130}, {0, -100}, kViolet, "REPLAY", kButton, Icons::Replay());
    pausing->homeButton = TextButton(card, "Home", {480, 130}, {0, -250}, kSlateLighter, "HOME", kButton, Icons::Home());
}

}  // namespace cp::PanelBuilders
