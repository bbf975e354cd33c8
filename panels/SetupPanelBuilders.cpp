/*
 * Builds the backdrop and the menu screens, from the home menu to the choice of players, bots,
 * games and cups. Apart from Backdrop, each builder makes a layer under the context's root, adds
 * the panel's component to it, and then stores the widgets it creates in that component's handles,
 * so the component has to come first. No click handlers are attached here. Several loops pair a
 * widget with its handle by position in a small table, so the order of those tables carries the
 * meaning of the buttons.
 */
#include <string>
#include <vector>

#include "match/GameMaster.h"
#include "match/GameRegistry.h"
#include "panels/AIConfigPanel.h"
#include "panels/GameSelectButton.h"
#include "panels/GameSelectionPanel.h"
#include "panels/HomeMenuPanel.h"
#include "panels/Icons.h"
#include "panels/MainOverlay.h"
#include "panels/PanelBuilders.h"
#include "panels/PanelKit.h"
#include "panels/PlayerModePanel.h"
#include "panels/SingleGamesPanel.h"
#include "panels/TotalGameTournamentPanel.h"
#include "panels/TrophySelectionPanel.h"
#include "panels/UIMaster.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Image.h"
#include "platform/overlay/Label.h"
#include "platform/core/Object.h"
#include "platform/base/SeatStyle.h"
#include "platform/draw/Shape.h"

namespace cp::PanelBuilders {

using namespace PanelKit;

namespace {

// A picture element of `side` centred at `pos`.
Image* Pic(Object* parent, const std::string& name, float side, Vec2 pos, const cp::Picture& picture) {
    return PanelKit::Picture(Element(parent, name, {side, side}, pos), picture);
}

// A tall choice card: a picture area on top and a caption below.
Button* ChoiceCard(Object* parent, const std::string& name, Vec2 size, Vec2 pos, Color fill, const std::string& caption) {
    Object* o = Element(parent, name, size, pos);
    auto* button = o->AddComponent<Button>();
    Card(o, fill, 40);
    // The caption's centre is 60 above the card's lower edge: for a height of 440 that is -220 +
    // 60 = -160.
    Text(o, caption, kButton, {0, -size.y * 0.5f + 60}, {size.x - 20, 80});
    return button;
}

void SeatChipsIn(Object* card, const std::vector<int>& seats, float side, float y) {
    // Up to two a row, the rows centred.
    for (size_t i = 0; i < seats.size(); ++i) {
        // With side 100 and y 50, three seats give two rows. The first two sit at x -55 and 55 on
        // y 50 + 55 = 105; the third is alone in its row, so inRow is 1, x is 0 and y is 105 - 110
        // = -5. One or two seats make a single row at y 50, and an empty list draws nothing.
        size_t row = i / 2, inRow = std::min<size_t>(2, seats.size() - row * 2);
        float x = inRow == 1 ? 0 : (i % 2 == 0 ? -0.55f : 0.55f) * side;
        float rows = float((seats.size() + 1) / 2);
        float yy = y + (rows - 1) * 0.55f * side - float(row) * 1.1f * side;
        Pic(card, "Seat", side, {x, yy}, Icons::SeatChip(seats[i]));
    }
}

// There is no range check: level must be 0, 1 or 2.
const char* LevelName(int level) {
    constexpr const char* names[] = {"EASY", "MEDIUM", "HARD"};
    return names[level];
}

}  // namespace

void Backdrop(const Context& c) {
    Object* o = Layer(c.root, "Backdrop");
    auto* img = o->AddComponent<Image>();
    img->color = kNavy;
    img->raycastTarget = true;
    // One unit is the overlay's height here: a calm gradient with a little confetti of seat marks near the edges.
    cp::Picture p{Shape::Rect({16.0f / 9, 1}, kSlate).Gradient(kNavy)};
    const Vec2 confetti[] = {{-0.8f, 0.36f}, {0.62f, 0.42f}, {-0.84f, -0.1f}, {0.82f, 0.12f},
                             {-0.55f, -0.42f}, {0.5f, -0.43f}, {-0.35f, 0.44f}, {0.84f, -0.3f}};
    // Eight marks, two for each seat, since i % 4 runs through the seats twice.
    for (int i = 0; i < 8; ++i)
        for (Shape s : Icons::SeatMark(i % 4, 0.035f).shapes) {
            // `s` is a copy, so restyling it leaves the source icon as it was. The turn grows by
            // 25 with each mark, from 0 to 175, so the two marks of one seat don't look alike.
            s.fill = SeatStyle::Of(i % 4).light.WithAlpha(0.12f);
            s.outlineWidth = 0;
            s.offset += confetti[i];
            s.rotation += 25.0f * float(i);
            p.shapes.push_back(s);
        }
    img->picture = p;
    c.ui.backgroundPanelTrans = o;
}

void HomeMenu(const Context& c) {
    Object* panel = MenuLayer(c.root, c.ui.homeMenuPanelTrans, "HomeMenu");
    auto* home = panel->AddComponent<HomeMenuPanel>();
    home->links = c.options.links;

    Label* title = Text(panel, "Corner Party", 150, {0, 385});
    title->style.outlineWidth = 10;
    // Chips at -165, -55, 55 and 165, so the row is centred on 0.
    for (int seat = 0; seat < 4; ++seat) Pic(panel, "Seat", 84, {-165.0f + 110 * seat, 262}, Icons::SeatChip(seat));

    home->flashPlayButton = TextButton(panel, "FlashPlay", {640, 170}, {0, 95}, kPlay, "QUICK PLAY", 64, Icons::Play());
    home->tournamentButton =
        TextButton(panel, "Tournament", {640, 140}, {0, -80}, kViolet, "TOURNAMENT", 56, Icons::Cup(kGold));
    home->singleGamesButton =
        TextButton(panel, "SingleGames", {640, 140}, {0, -244}, kTeal, "MORE GAMES", 56, Icons::EightBall());
    home->settingButton = IconButton(panel, "Setting", 130, {-820, -425}, kSlateLighter, Icons::Gear());
    home->infomationButton = IconButton(panel, "Information", 130, {-660, -425}, kSlateLighter, Icons::Info());
    const WebLinks& links = c.options.links;
    // A button is made just when its link is set; otherwise the handle stays empty, and code using
    // it has to allow for that.
    if (!links.videoChannel.empty())
        home->videoChannelButton = IconButton(panel, "VideoChannel", 130, {660, -425}, kSlateLighter, Icons::Video());
    if (!links.socialPage.empty())
        home->socialPageButton = IconButton(panel, "SocialPage", 130, {820, -425}, kSlateLighter, Icons::Social());

    // Another of the maker's games, sliding in at the right.
    Object* promote = Element(panel, "Promote", {400, 560}, {700, 60});
    Card(promote, kSlateLight, 40)->raycastTarget = true;
    Text(promote, "NEW GAME!", 52, {0, 220});
    Object* art = Element(promote, "Art", {280, 280}, {0, 40});
    // Empty at first; the slides are kept in gamePromoteSprites for the component.
    home->gamePromoteImage = PanelKit::Picture(art, {});
    home->gamePromoteSprites = Icons::PromoSlides();
    home->downloadNowButton =
        TextButton(promote, "Download", {320, 120}, {0, -190}, kPlay, "GET IT", kButton, Icons::Download());
    home->closePromoteButton = IconButton(promote, "Close", 120, {190, 270}, kSlateLighter, Icons::Close());
    // Hidden at first, but the handles to its parts are set already, so they can be wired before
    // it is shown.
    promote->SetActive(false);
    home->promotePanelTrans = promote;

    // Support's way in: an invisible patch in the top-left corner.
    home->hiddenButton = Element(panel, "Hidden", {180, 160}, {-870, 460})->AddComponent<Button>();
    // Covers the full layout and holds the whole dialog, so hiding this one object hides
    // everything in it.
    Object* secret = Element(panel, "Maintenance", {1920, 1080});
    Object* card = Dialog(secret, {900, 580});
    Text(card, "Maintenance", 80, {0, 190});
    Text(card, "Deletes trophies, settings and statistics.", kSmall, {0, 100}, {800, 60})->style.color = kMist;
    home->deleteAllSavedDataButton = TextButton(card, "DeleteAll", {560, 140}, {0, 0}, Color::Hex(0xD64545),
                                                "DELETE ALL DATA", kButton, Icons::Trash());
    home->deleteNoteText = Text(card, "", kSmall, {0, -105}, {820, 60});
    home->deleteNoteText->style.color = kMist;
    home->closeSecretSettingPanelButton = TextButton(card, "Close", {300, 120}, {0, -205}, kSlateLighter, "Close");
    secret->SetActive(false);
    home->secretSettingPanelTrans = secret;
}

void PlayerMode(const Context& c) {
    Object* panel = MenuLayer(c.root, c.ui.playerModePanelTrans, "PlayerMode");
    auto* mode = panel->AddComponent<PlayerModePanel>();
    Title(panel, "Who is playing?");
    Text(panel, "Bots take the empty seats", 40, {0, 320})->style.color = kMist;
    // An empty `seats` list marks the team card, which gets its own drawing below.
    struct Choice {
        Handle<Button>* field;
        const char* caption;
        std::vector<int> seats;
    };
    const Choice choices[] = {{&mode->onePlayerButton, "1 PLAYER", {0}},
                              {&mode->twoPlayerButton, "2 PLAYERS", {0, 1}},
                              {&mode->threePlayerButton, "3 PLAYERS", {0, 1, 2}},
                              {&mode->fourPlayerButton, "4 PLAYERS", {0, 1, 2, 3}},
                              {&mode->twoVsTwoButton, "2 VS 2", {}}};
    for (int i = 0; i < 5; ++i) {
        // Five cards, 340 apart and 300 wide, with centres from -680 to 680. The caption serves as
        // the object's name too.
        Button* b = ChoiceCard(panel, choices[i].caption, {300, 440}, {-680.0f + 340 * i, 0}, kSlateLight, choices[i].caption);
        *choices[i].field = b;
        if (!choices[i].seats.empty()) {
            SeatChipsIn(&b->object(), choices[i].seats, 100, 50);
            continue;
        }
        // The teams as the driver pairs them: BLUE with YELLOW against RED with GREEN.
        Pic(&b->object(), "Seat", 90, {-55, 120}, Icons::SeatChip(0));
        Pic(&b->object(), "Seat", 90, {55, 120}, Icons::SeatChip(2));
        Text(&b->object(), "VS", 44, {0, 45})->style.color = kGold;
        Pic(&b->object(), "Seat", 90, {-55, -30}, Icons::SeatChip(1));
        Pic(&b->object(), "Seat", 90, {55, -30}, Icons::SeatChip(3));
    }
    mode->backButton = BackButton(panel);
}

void AIConfig(const Context& c) {
    Object* panel = MenuLayer(c.root, c.ui.aiConfigPanelTrans, "AiConfig");
    auto* ai = panel->AddComponent<AIConfigPanel>();
    Title(panel, "Bots");
    for (int seat = 0; seat < 4; ++seat) {
        Object* slot = Element(panel, "Seat", {200, 230}, {-345.0f + 230 * seat, 220});
        Card(slot, kSlate.WithAlpha(0.7f), 30, false);
        // Pushed in seat order, so the index in seatImages and seatTexts is the seat number.
        ai->seatImages.push_back(Pic(slot, "Look", 130, {0, 25}, Icons::SeatChip(seat)));
        Label* l = Text(slot, "Player", 36, {0, -80}, {190, 50});
        l->style.color = kMist;
        ai->seatTexts.push_back(l);
    }
    // Builds a minus button, a framed value and a plus button in one row. The two handles are
    // filled through the references, and the value's label is returned for the caller to keep.
    auto stepper = [&](const std::string& name, float y, Handle<Button>& minus, Handle<Button>& plus, float textSize) {
        minus = IconButton(panel, name + "Minus", 140, {-340, y}, kSlateLighter, Icons::Minus());
        plus = IconButton(panel, name + "Plus", 140, {340, y}, kSlateLighter, Icons::Plus());
        Object* frame = Element(panel, name + "Frame", {440, 140}, {0, y});
        Card(frame, kSlateLight, 36);
        return Text(frame, "", textSize, {}, {420, 130});
    };
    ai->totalBotsText = stepper("Bots", -20, ai->decreaseTotalBotsButton, ai->increaseTotalBotsButton, 72);
    // Caption and row hang under one object, so the level choice can be shown, hidden or moved as
    // a whole. Its centre is at 0, which puts the caption at -125 and the row at -225, below the
    // bot counter, whose lower edge is -20 - 70 = -90.
    Object* level = Element(panel, "Level", {1000, 200}, {0, 0});
    ai->botsLevelTrans = level;
    Text(level, "How well they play", kSmall, {0, -125})->style.color = kMist;
    // Not made with stepper, because that puts its parts on the panel and these must follow
    // `level`.
    Object* levelRow = Element(level, "Row", {1000, 160}, {0, -225});
    {
        ai->decreaseBotsLevelButton = IconButton(levelRow, "LevelMinus", 140, {-340, 0}, kSlateLighter, Icons::Minus());
        ai->increaseBotsLevelButton = IconButton(levelRow, "LevelPlus", 140, {340, 0}, kSlateLighter, Icons::Plus());
        Object* frame = Element(levelRow, "LevelFrame", {440, 140}, {0, 0});
        Card(frame, Color::Hex(0xF4F1E8), 36);
        Label* l = Text(frame, "", 64, {}, {420, 130});
        l->style.outlineColor = Color::White();
        ai->botsLevelText = l;
    }
    ai->nextButton = TextButton(panel, "Next", {300, 130}, {760, -435}, kPlay, "NEXT", kButton, Icons::Play());
    ai->backButton = BackButton(panel);
}

void TotalGameTournament(const Context& c) {
    Object* panel = MenuLayer(c.root, c.ui.totalGameTournamentPanelTrans, "TotalGame");
    auto* total = panel->AddComponent<TotalGameTournamentPanel>();
    Title(panel, "How many games?");
    Text(panel, "Two points for each round won", 40, {0, 320})->style.color = kMist;
    Handle<Button>* fields[] = {&total->threeGamesButton, &total->fiveGamesButton, &total->sevenGamesButton};
    const Color fills[] = {kTeal, kViolet, kPlay};
    for (int i = 0; i < 3; ++i) {
        // 3, 5 and 7 for i = 0, 1 and 2; `fields` and `fills` follow the same order.
        int games = 3 + 2 * i;
        Button* b = ChoiceCard(panel, std::to_string(games), {380, 440}, {-440.0f + 440 * i, 0}, fills[i], "GAMES");
        Label* n = Text(&b->object(), std::to_string(games), 180, {0, 60}, {360, 220});
        n->style.outlineWidth = 12;
        *fields[i] = b;
    }
    total->backButton = BackButton(panel);
}

void GameSelection(const Context& c) {
    Object* panel = MenuLayer(c.root, c.ui.gameSelectionPanelTrans, "GameSelection");
    auto* selection = panel->AddComponent<GameSelectionPanel>();
    selection->titleText = Text(panel, "Pick a game", 80, {0, 440});
    selection->countText = Text(panel, "", 56, {760, 440}, {300, 80});
    selection->countText->style.color = kGold;

    // Only the games that exist in this build are offered.
    std::vector<GAME_NAME> games = GameRegistry::Games();
    int count = int(games.size());
    // Rows are rounded up: 8 games give 6 columns and (8 + 5) / 6 = 2 rows. With no games columns
    // stays 1, which keeps the divisions valid, and rows is 0.
    int columns = std::min(6, std::max(1, count)), rows = (count + columns - 1) / std::max(1, columns);
    const Vec2 cell{284, 244};
    Object* grid = Element(panel, "Grid", {cell.x * float(columns), cell.y * float(rows)}, {0, 10});
    for (int i = 0; i < count; ++i) {
        int col = i % columns, row = i / columns;
        // A short last row is centred by its own length. Of 8 games, the last two sit at (0 - 0.5)
        // * 284 = -142 and at 142, both at height (0.5 - 1) * 244 = -122.
        int inRow = std::min(columns, count - row * columns);
        Vec2 pos{(float(col) - (float(inRow) - 1) * 0.5f) * cell.x, ((float(rows) - 1) * 0.5f - float(row)) * cell.y};
        GAME_NAME g = games[size_t(i)];
        Object* o = Element(grid, GameNameText(g), {260, 220}, pos);
        auto* button = o->AddComponent<Button>();
        Card(o, kSlateLight, 30);
        // Each listed game needs an info entry, as it is read straight away. Its icon may be
        // unset, which gives an empty picture.
        const GameInfo* info = GameRegistry::Info(g);
        Pic(o, "Icon", 130, {0, 25}, info->icon ? info->icon() : cp::Picture{});
        Text(o, info->title, 30, {0, -78}, {250, 44});
        // Centred at 112, 92 on a 260 by 220 card, so the badge sticks out past the top-right
        // corner at 130, 110.
        Object* badge = Element(o, "Count", {76, 76}, {112, 92});
        Card(badge, kGold, 38)->outlineColor = Color::Hex(0xA8841C);
        Label* number = Text(badge, "", 44, {0, 2}, {76, 76});
        number->style.color = kNavy;
        number->style.outlineColor = Color::White();
        number->style.outlineWidth = 2;
        auto* pick = o->AddComponent<GameSelectButton>();
        // Ties this card to its game, and hands over the counter and its badge, whose text is
        // still blank.
        pick->gameName = g;
        pick->button = button;
        pick->countingText = number;
        pick->countingBadge = badge;
    }
    // Built even when there are games; the component gets the handle, so it can show or hide the
    // notice.
    Object* empty = Element(panel, "Empty", {1200, 200});
    Text(empty, "New games are on their way!", 64)->style.color = kMist;
    selection->emptyNotice = empty;

    selection->clearButton = TextButton(panel, "Clear", {260, 120}, {440, -440}, kSlateLighter, "CLEAR", kButton, Icons::Close());
    selection->playGamesButton = TextButton(panel, "Play", {320, 130}, {760, -440}, kPlay, "PLAY", 56, Icons::Play());
    selection->backButton = BackButton(panel);
}

void TrophySelection(const Context& c) {
    Object* panel = MenuLayer(c.root, c.ui.trophySelectionPanelTrans, "TrophySelection");
    auto* trophies = panel->AddComponent<TrophySelectionPanel>();
    Title(panel, "Win every cup", 440);
    Text(panel, "You against three bots", 40, {0, 350})->style.color = kMist;
    // The three lists are indexed by cup number, and their entries point at handles, so the
    // assignments below write through them.
    auto buttons = trophies->CupButtons();
    auto won = trophies->WonImages();
    auto hidden = trophies->HiddenImages();
    for (int level = 0; level < 3; ++level) {
        float y = 185.0f - 232 * level;
        // The cast relies on the enum numbering its levels 0 to 2 in the order LevelName uses.
        Color tone = AIConfigPanel::LevelColor(GameMaster::DIFFICULTY_LEVEL(level));
        // A row's name, plain text in its level's colour: nothing about it asks to be pressed.
        Object* tag = Element(panel, "Level", {300, 120}, {-500, y});
        Label* name = Text(tag, LevelName(level), 60, {}, {300, 110});
        name->style.color = tone;
        name->style.align = TextAlign::RIGHT;
        for (int length = 0; length < 3; ++length) {
            // Cups are numbered by level, then by length: HARD (2) with five games (length 1) is 2
            // * 3 + 1 = 7. CupButtons, WonImages and HiddenImages have to keep this order.
            int t = level * 3 + length;
            Object* o = Element(panel, std::string(LevelName(level)) + std::to_string(3 + 2 * length), {300, 210},
                                {-140.0f + 340 * length, y});
            *buttons[size_t(t)] = o->AddComponent<Button>();
            Card(o, kSlateLight, 30);
            Image* shown = Pic(o, "Won", 140, {0, 22}, Icons::Cup(kGold));
            // Both pictures share one place, so just one may show. Each cup starts as not yet won:
            // gold hidden, the one in the level's colour visible.
            shown->object().SetActive(false);
            *won[size_t(t)] = &shown->object();
            *hidden[size_t(t)] = &Pic(o, "Hidden", 140, {0, 22}, Icons::Cup(tone, true))->object();
            Text(o, std::to_string(3 + 2 * length) + " GAMES", 34, {0, -75}, {290, 50});
        }
    }
    trophies->backButton = BackButton(panel);
}

void SingleGames(const Context& c) {
    Object* panel = MenuLayer(c.root, c.ui.singleGamePanelTrans, "SingleGame");
    auto* single = panel->AddComponent<SingleGamesPanel>();
    single->loadScene = c.options.loadScene;
    Title(panel, "More games");
    // `name` names the object, `caption` is the card's title and `line` the sentence beneath the
    // icon.
    struct Game {
        Handle<Button>* field;
        const char* name;
        const char* caption;
        const char* line;
        cp::Picture icon;
        Color fill;
    };
    const Game games[] = {{&single->pool8BallButton, "Pool", "POOL", "Eight-ball for two", Icons::EightBall(), kTeal},
                          {&single->seaBattleButton, "SeaBattle", "SEA BATTLE", "Sink the fleet first", Icons::Ship(), kViolet}};
    for (int i = 0; i < 2; ++i) {
        // Centres at -320 and 320 with a width of 560 leave a gap of 80 in the middle.
        Button* b = ChoiceCard(panel, games[i].name, {560, 520}, {-320.0f + 640 * i, -10}, games[i].fill, games[i].caption);
        Pic(&b->object(), "Icon", 250, {0, 70}, games[i].icon);
        Label* l = Text(&b->object(), games[i].line, kSmall, {0, -110}, {520, 50});
        l->style.color = Color::White().WithAlpha(0.85f);
        *games[i].field = b;
    }
    single->backButton = BackButton(panel);
}

}  // namespace cp::PanelBuilders
