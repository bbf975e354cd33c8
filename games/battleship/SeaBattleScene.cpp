#include "games/battleship/SeaBattleScene.h"

#include <string>
#include <vector>

#include "ads/AdsManager_V2.h"
#include "games/battleship/BattleshipDemo.h"
#include "games/battleship/BattleshipGameMaster.h"
#include "games/battleship/EffectController.h"
#include "games/battleship/HandleDragAndTap.h"
#include "games/battleship/SeaBattleArt.h"
#include "games/common/TableOverlay.h"
#include "games/common/TablePieces.h"
#include "games/scenekit/OwnScenePanels.h"
#include "panels/Icons.h"
#include "panels/PanelKit.h"
#include "platform/core/Scene.h"
#include "platform/draw/Camera.h"
#include "platform/draw/CameraShake.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/draw/TextRenderer.h"
#include "platform/input/Pickable.h"
#include "platform/base/SeatStyle.h"
#include "platform/overlay/Image.h"

namespace cp {

namespace {

constexpr float kCell = 0.75f;  // exact in binary, so cell corners and centres land exactly
constexpr float kCameraSize = 5.5f;
constexpr float kSide = BattleMap::kSize * kCell;
constexpr int kLengths[MapShipData::kShips] = {5, 4, 3, 3, 2};
constexpr const char* kShipNames[MapShipData::kShips] = {"Carrier", "Battleship", "Cruiser", "Submarine", "Destroyer"};

enum DrawLayer { SEA = -10, SHIPS = 0, MARKERS = 2, AIM = 3, FRAME = 4 };

// BLUE's sea on the left, RED's on the right; the overlay x of each map's middle.
struct Side {
    PLAYER seat;
    Vec2 origin;
    float overlayX;
};
constexpr Side kSides[] = {{PLAYER::BLUE, {-9, -3.75f}, -515}, {PLAYER::RED, {1.5f, -3.75f}, 515}};

// Ready-made fleets, each valid: pivot cell and turn of the carrier,
// battleship, cruiser, submarine and destroyer.
const std::vector<MapShipData>& Layouts() {
    static const std::vector<MapShipData> layouts = {
        {{{{2, 6, 180}, {1, 8, 0}, {8, 3, 0}, {1, 3, 270}, {8, 6, 0}}}},
        {{{{0, 3, 270}, {6, 2, 180}, {7, 8, 90}, {5, 7, 270}, {2, 3, 90}}}},
        {{{{5, 7, 270}, {9, 7, 270}, {1, 4, 0}, {9, 1, 90}, {2, 7, 0}}}},
        {{{{8, 4, 270}, {3, 2, 270}, {6, 8, 90}, {2, 8, 180}, {0, 3, 270}}}},
        {{{{3, 7, 0}, {1, 0, 0}, {8, 1, 90}, {3, 9, 0}, {2, 4, 270}}}},
        {{{{7, 7, 270}, {1, 5, 90}, {7, 2, 180}, {4, 8, 0}, {9, 9, 270}}}},
        {{{{7, 5, 0}, {1, 6, 0}, {7, 2, 90}, {5, 1, 270}, {2, 2, 0}}}},
        {{{{0, 2, 90}, {5, 2, 270}, {8, 2, 0}, {3, 3, 270}, {4, 8, 180}}}},
        {{{{7, 9, 180}, {8, 2, 270}, {2, 2, 0}, {1, 8, 270}, {7, 5, 0}}}},
        {{{{4, 7, 90}, {8, 3, 270}, {2, 6, 270}, {1, 3, 180}, {6, 7, 0}}}},
        {{{{3, 2, 90}, {8, 6, 270}, {5, 8, 270}, {8, 1, 180}, {6, 4, 90}}}},
        {{{{1, 4, 270}, {4, 1, 0}, {4, 4, 90}, {8, 7, 90}, {8, 4, 270}}}},
    };
    return layouts;
}

TextRenderer* WorldText(Object& parent, const std::string& text, Vec2 local, float size) {
    Object* o = parent.CreateChild("Label");
    o->SetLocalPosition(local);
    auto* label = o->AddComponent<TextRenderer>();
    label->sortingLayer = SEA + 1;
    label->text = text;
    label->style.size = size;
    return label;
}

// The grid picture with the fleet's name above and the cells' letters and numbers round it.
Object* BuildSea(Object& map, const Side& side) {
    Object* sea = map.CreateChild("Grid");
    sea->SetPosition(side.origin + Vec2{kSide, kSide} * 0.5f);
    TablePieces::Paint(*sea, SEA, SeaBattleArt::Sea(BattleMap::kSize, kCell));
    WorldText(*sea, std::string(SeatStyle::Of(int(side.seat)).name) + "'S FLEET", {0, kSide / 2 + 1.05f}, 0.5f)
        ->style.color = SeatStyle::Of(int(side.seat)).light;
    for (int i = 0; i < BattleMap::kSize; ++i) {
        float at = -kSide / 2 + (float(i) + 0.5f) * kCell;
        WorldText(*sea, std::string(1, char('A' + i)), {at, kSide / 2 + 0.42f}, 0.3f)->color.a = 0.6f;
        WorldText(*sea, std::to_string(i + 1), {-kSide / 2 - 0.38f, at}, 0.3f)->color.a = 0.6f;
    }
    return sea;
}

Ship* BuildShip(Object& map, const Side& side, size_t index) {
    int length = kLengths[index], pivot = (length - 1) / 2;
    const MapShipData::ShipData& pose = Layouts().front().shipDatas[index];
    Object* o = map.CreateChild(kShipNames[index]);
    o->SetPose(side.origin + Vec2{float(pose.X) + 0.5f, float(pose.Y) + 0.5f} * kCell, float(pose.rotation));
    auto* ship = o->AddComponent<Ship>();
    for (int k = 0; k < length; ++k) {
        Object* part = o->CreateChild("Part" + std::to_string(k));
        part->SetLocalPosition({float(k - pivot) * kCell, 0});
        ship->bodyPartTransforms.push_back(part);
    }
    ship->presetMargins = {float(pivot) + 0.5f, 0.5f, float(length - pivot) - 0.5f, 0.5f};
    TablePieces::Paint(*o->CreateChild("Sprite"), SHIPS, SeaBattleArt::Hull(int(side.seat), length, pivot, kCell))->shadow = true;

    auto* pick = o->AddComponent<Pickable>();
    pick->size = {float(length) * kCell, kCell};
    pick->offset = {(float(length - 1) / 2 - float(pivot)) * kCell, 0};
    auto* gesture = o->AddComponent<HandleDragAndTap>();
    // The ship and its gesture live and die on the same object.
    pick->onSelect.Add(*ship, [ship, gesture] {
        ship->HandleSelect(true);
        gesture->HandleSelect();
    });
    pick->onDeselect.Add(*ship, [ship, gesture] {
        ship->HandleSelect(false);
        gesture->HandleDeselect();
    });
    pick->onTap.Add(*ship, [ship] { ship->HandleTap(); });
    return ship;
}

Object* Bar(Object& map, const std::string& name) {
    Object* bar = map.CreateChild(name);
    TablePieces::Paint(*bar, AIM, SeaBattleArt::AimStrip());
    bar->SetActive(false);
    return bar;
}

BattleMap* BuildMap(Object& root, const Side& side) {
    Object* o = root.CreateChild(std::string(SeatStyle::Of(int(side.seat)).name) + "BattleMap");
    auto* map = o->AddComponent<BattleMap>();
    map->offsetX = side.origin.x;
    map->offsetY = side.origin.y;
    map->cellSize = kCell;
    map->gridSprite = BuildSea(*o, side);

    auto* visual = o->CreateChild("GridSprites")->AddComponent<GridVisual>();
    visual->markerTemplate = [](Object& marker) { TablePieces::Paint(marker, MARKERS, {}); };
    visual->firedSprite = SeaBattleArt::Miss(kCell);
    visual->firedTargetSprite = SeaBattleArt::Hit(kCell);

    map->horizontalBar = Bar(*o, "HorizontalBar");
    map->verticalBar = Bar(*o, "VerticalBar");
    Object* frame = o->CreateChild("ActiveBorder");
    frame->SetPosition(side.origin + Vec2{kSide, kSide} * 0.5f);
    TablePieces::Paint(*frame, FRAME, SeaBattleArt::ActiveFrame(kSide));
    frame->SetActive(false);
    map->activeBorder = frame;

    auto* holder = o->AddComponent<AutoPlacementHolder>();
    holder->mapShipDatas = Layouts();
    map->autoPlacementHolder = holder;
    for (size_t i = 0; i < MapShipData::kShips; ++i) map->ships.push_back(BuildShip(*o, side, i));
    return map;
}

// ---------------------------------------------------------------- overlay

using namespace PanelKit;

cp::Picture Arrow() {
    Color gold = Color::Hex(0xF7C948);
    return {Shape::Polygon({{-0.45f, -0.1f}, {0.1f, -0.1f}, {0.1f, -0.25f}, {0.45f, 0}, {0.1f, 0.25f}, {0.1f, 0.1f}, {-0.45f, 0.1f}},
                           gold)
                .Outline(Color::Hex(0xA8841C), 0.03f)};
}

void BuildPlaying(Object* root, BattleshipGameMaster& game) {
    Object* panel = Layer(root, "Playing");
    panel->SetActive(false);
    game.playingPanelTrans = panel;
    for (const Side& side : kSides) {
        int seat = int(side.seat);
        Label* score = TableOverlay::ScoreBadge(*panel, seat, {side.overlayX, -462}, 0);
        (side.seat == PLAYER::BLUE ? game.blueScoreText : game.redScoreText) = score;
        std::string name = SeatStyle::Of(seat).name;
        Object* turn = OwnScenePanels::SeatBanner(panel, name + "Turn", seat, {460, 110}, {0, 462}, name + " FIRES");
        turn->SetActive(false);
        (side.seat == PLAYER::BLUE ? game.blueTurnPanel : game.redTurnPanel) = turn;
    }
    Object* arrow = Element(panel, "Arrow", {240, 240});
    PanelKit::Picture(arrow, Arrow());
    game.arrowTrans = arrow;
}

// Over the half of the screen the placing side's sea leaves free.
void BuildPlacement(Object* root, BattleshipGameMaster& game) {
    Object* panel = Layer(root, "PlaceShip");
    panel->SetActive(false);
    game.placeShipPanelTrans = panel;
    for (const Side& side : kSides) {
        int seat = int(side.seat);
        const SeatStyle& s = SeatStyle::Of(seat);
        bool blue = side.seat == PLAYER::BLUE;
        Object* card = Element(panel, std::string(s.name) + "PlaceShip", {720, 620}, {-side.overlayX, 0});
        Card(card, kSlate.WithAlpha(0.95f), 40)->raycastTarget = true;
        card->GetComponent<Image>()->outlineColor = s.color;
        PanelKit::Picture(Element(card, "Seat", {110, 110}, {-200, 215}), Icons::SeatChip(seat));
        Text(card, std::string(s.name) + "'S FLEET", 60, {70, 215}, {420, 90});
        // What a person needs to place the fleet; hidden while the computer places its own.
        Object* controls = Layer(card, "Controls");
        const char* hints[] = {"Drag a ship to move it", "Tap a ship to turn it", "Ships may not touch,",
                               "not even at a corner"};
        for (int i = 0; i < 4; ++i)
            Text(controls, hints[i], 36, {0, 100 - 52.0f * float(i)}, {660, 54})->style.color = kMist;
        Button* shuffle =
            TextButton(controls, "AutoPlace", {330, 130}, {-177, -220}, kViolet, "SHUFFLE", 44, Icons::Replay());
        Button* ready = TextButton(controls, "Finish", {330, 130}, {177, -220}, kPlay, "READY", 44, Icons::Play());
        (blue ? game.blueAutoPlaceButton : game.redAutoPlaceButton) = shuffle;
        (blue ? game.blueFinishPlaceShipButton : game.redFinishPlaceShipButton) = ready;
        (blue ? game.bluePlaceShipPanel : game.redPlaceShipPanel) = card;
        if (blue) continue;
        Object* waiting = Layer(card, "ComputerPlacing");
        waiting->SetActive(false);
        Text(waiting, "The computer", 52, {0, 40}, {660, 70});
        Text(waiting, "places its fleet...", 52, {0, -30}, {660, 70});
        game.computerPlacingTrans = waiting;
    }
}

void BuildGame(Object& root, Object* overlay, const OwnSceneOptions& options) {
    root.name = "BattleshipGameMaster";
    auto* game = root.AddComponent<BattleshipGameMaster>();
    game->options = options;
    root.AddComponent<AudioManager>()->clips = {{"music", "music"},
                                                {"click", "click"},
                                                {"wrongFire", "wrongFire"},
                                                {"wrongTargetFire", "wrongTargetFire"},
                                                {"smallExplosion", "smallExplosion"},
                                                {"whistle", "whistle"}};
    root.AddComponent<Battleship::EffectController>()->smallExplosionPrefab = SeaBattleArt::SmallExplosion;
    for (const Side& side : kSides)
        (side.seat == PLAYER::BLUE ? game->blueBattleMap : game->redBattleMap) = BuildMap(root, side);

    BuildPlaying(overlay, *game);
    BuildPlacement(overlay, *game);
    OwnScenePanels::Menus(overlay, *game, "Sea Battle", Icons::Ship(),
                          {{"Play1P", "1 PLAYER", &game->play1PButton}, {"Play2P", "2 PLAYERS", &game->play2PButton}});
    if (options.demo) root.AddComponent<BattleshipDemo>()->game = game;
}

}  // namespace

Object* BuildSeaBattleScene(Scene& scene, const OwnSceneOptions& options) {
    Object* overlay = OwnScenePanels::Overlay(scene);
    if (Camera* cam = scene.MainCamera()) {
        cam->orthographicSize = kCameraSize;
        cam->object().AddComponent<CameraShake>();
    }
    scene.CreateObject("Ads")->AddComponent<AdsManager_V2>();
    scene.Instantiate([&](Object& root) { BuildGame(root, overlay, options); });
    return overlay;
}

OwnSceneInfo SeaBattleSceneInfo() { return {"SeaBattleGame", BuildSeaBattleScene}; }

CP_REGISTER_OWN_SCENE(SeaBattle, SeaBattleSceneInfo)

}  // namespace cp
