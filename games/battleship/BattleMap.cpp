/*
 * Runs one side's sea through placement and battle, which meet in the shared grid. While placing,
 * a ship's change of position clears the grid, has all ships write their cells again and marks the
 * conflicts. In battle, SELECTED opens the map for one shot; Fire closes it at once, resolves the
 * cell after a delay and sends the result later through OnFinishFireProcess. Awake builds the grid
 * the other methods rely on, so it must run first, and isPlaying is asked again at each delayed
 * step.
 */
#include "games/battleship/BattleMap.h"

#include <algorithm>
#include <cmath>

#include "games/battleship/EffectController.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceServices.h"
#include "platform/core/Scene.h"
#include "platform/draw/Camera.h"
#include "platform/draw/CameraShake.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/input/InputRouter.h"
#include "services/ShakeTransform.h"

namespace cp {

namespace {
constexpr Color kConflict{1, 0, 0, 1};
constexpr float kShakeTime = 0.1f, kShakeAmplitude = 0.05f;

void SetShown(const Handle<Object>& o, bool on) {
    if (Object* obj = o.Get()) obj->SetActive(on);
}

// A bar's strip keeps its colour and spans the grid from wherever the bar stands.
void Stretch(const Handle<Object>& bar, Vec2 size, Vec2 offset) {
    auto* art = bar ? bar->GetComponent<ShapeRenderer>() : nullptr;
    if (!art || art->picture.shapes.empty()) return;
    // Just the first shape of the picture is resized; further shapes keep their own size and
    // place.
    Shape& strip = art->picture.shapes.front();
    strip.size = size;
    strip.offset = offset;
}
}  // namespace

void BattleMap::Awake() {
    grid = std::make_unique<TGrid<GridObject>>(kSize, kSize, cellSize, Vec2{offsetX, offsetY},
                                               [](TGrid<GridObject>& g, int x, int y) {
                                                   return std::make_unique<GridObject>(g, x, y);
                                               });
    if (Object* sprites = object().FindChild("GridSprites")) gridVisual = sprites->GetComponent<GridVisual>();
}

void BattleMap::Start() {
    if (GridVisual* visual = gridVisual.Get()) visual->Setup(*grid);
    for (auto& handle : ships) {
        Ship* ship = handle.Get();
        if (!ship) continue;
        ship->SetUp(*grid);
        ship->OnPositionChanged.Add(*this, [this] { Ship_OnChangedPositions(); });
        ship->UpdateDataToGrid();
    }
    // Checked after the loop, once all ships are set up on the grid, as a conflict takes two of
    // them. The result is not needed here, only the colouring.
    IsErrorPlacementOfShips();
    HideFireAddressBar();
}

// ---------------------------------------------------------------- placement

void BattleMap::Ship_OnChangedPositions() {
    // Everything is cleared before any ship writes: a moved ship would otherwise leave its old
    // cells marked, and clearing ship by ship could wipe cells another has just written.
    ResetAllNodeToDefaultData();
    for (auto& ship : ships)
        if (ship) ship->UpdateDataToGrid();
    IsErrorPlacementOfShips();
}

void BattleMap::ResetAllNodeToDefaultData() {
    for (int x = 0; x < grid->GetWidth(); ++x)
        for (int y = 0; y < grid->GetHeight(); ++y)
            if (GridObject* cell = grid->GetGridObject(x, y)) cell->ResetDataToDefault();
    if (GridVisual* visual = gridVisual.Get()) visual->Reset();
}

bool BattleMap::IsErrorPlacementOfShips() {
    // All ships turn white before any pair is tested. Resetting inside the pair loop could whiten
    // a ship that an earlier pair had already marked.
    for (auto& ship : ships)
        if (ship) ship->SetSpriteColor(Color::White());
    bool error = false;
    // Starting j after i tests each pair once and never a ship against itself. The loop goes on
    // after a conflict so that every ship involved gets marked.
    for (size_t i = 0; i < ships.size(); ++i)
        for (size_t j = i + 1; j < ships.size(); ++j) {
            Ship *a = ships[i].Get(), *b = ships[j].Get();
            if (!a || !b || !HasErrorBetweenTwoShip(*a, *b)) continue;
            error = true;
            for (Ship* ship : {a, b}) {
                ship->SetSpriteColor(kConflict);
                // The picture shakes, not the ship: its cells stay where it lies.
                Object* sprite = ship->Sprite();
                if (!sprite) continue;
                auto* shaker = sprite->GetComponent<ShakeTransform>();
                if (!shaker) shaker = sprite->AddComponent<ShakeTransform>();
                shaker->StartShake();
            }
        }
    return error;
}

bool BattleMap::HasErrorBetweenTwoShip(const Ship& shipA, const Ship& shipB) const {
    // One ship's cells and their neighbours are compared with the other's own cells, so ships that
    // merely touch conflict as well as ships that overlap.
    std::vector<GridObject*> around = shipA.GetNeighbourAndShipPartsList();
    for (GridObject* part : shipB.GetShipPartsList()) {
        if (!part) continue;
        for (GridObject* cell : around)
            if (cell && cell->GetX() == part->GetX() && cell->GetY() == part->GetY()) return true;
    }
    return false;
}

void BattleMap::AutoPlaceShip() {
    AutoPlacementHolder* holder = autoPlacementHolder.Get();
    if (!holder || holder->mapShipDatas.empty()) return;
    const MapShipData& layout =
        holder->mapShipDatas[size_t(engine().random().Range(0, int(holder->mapShipDatas.size())))];
    float half = cellSize / 2;
    for (size_t i = 0; i < layout.shipDatas.size() && i < ships.size(); ++i) {
        Ship* ship = ships[i].Get();
        if (!ship) continue;
        const MapShipData::ShipData& d = layout.shipDatas[i];
        // The layout names a cell; half a cell on both axes moves the ship from the cell's corner
        // to its middle.
        ship->object().SetPosition(grid->GetWorldPosition(d.X, d.Y) + Vec2{half, half});
        ship->object().SetLocalRotation(float(d.rotation));
        ship->ReCalculateMargins();
    }
    IsErrorPlacementOfShips();
}

void BattleMap::ShowToPlace() {
    state = State::SELECTED;
    SetShown(gridSprite, true);
    for (auto& ship : ships)
        if (ship) {
            ship->object().SetActive(true);
            ship->SetupToPlace();
        }
}

void BattleMap::Hide() {
    state = State::IDLE;
    SetShown(gridSprite, false);
    for (auto& ship : ships)
        if (ship) ship->object().SetActive(false);
}

void BattleMap::Reset() {
    ResetAllNodeToDefaultData();
    for (auto& ship : ships)
        if (ship) ship->Reset();
    SetShown(activeBorder, false);
}

// ---------------------------------------------------------------- battle

void BattleMap::ActiveToBeFired() {
    state = State::SELECTED;
    SetShown(activeBorder, true);
    for (auto& ship : ships)
        if (ship) ship->SetupToFire();
}

void BattleMap::ActiveToBeFired(bool byAI) {
    ActiveToBeFired();
    isFireByAI = byAI;
}

void BattleMap::Deactive() {
    state = State::IDLE;
    SetShown(activeBorder, false);
}

void BattleMap::StartMatch() {
    // The battle starts from a grid rebuilt from where the ships lie now, before they are hidden,
    // so marks of an earlier round or placement are gone.
    ResetAllNodeToDefaultData();
    for (auto& ship : ships)
        if (ship) {
            ship->UpdateDataToGrid();
            ship->object().SetActive(false);
        }
    SetShown(gridSprite, true);
}

void BattleMap::Update() {
    // On the computer's turn the pointer is ignored, though the map is SELECTED then too.
    if (state == State::SELECTED && !isFireByAI) HandleTouch();
}

void BattleMap::HandleTouch() {
    const PrimaryPointer& pointer = engine().inputRouter().pointer();
    // A press has to begin inside the grid to count, so a drag that starts elsewhere and ends over
    // the sea fires nothing.
    if (pointer.down && grid->isThisPointInsideGrid(pointer.world)) isTouchingInMapZone = true;
    if (pointer.up) {
        // The shot goes where the pointer is released, not where it was pressed, so the player can
        // slide to aim.
        if (isTouchingInMapZone && grid->isThisPointInsideGrid(pointer.world) && isPlaying()) Fire(pointer.world);
        isTouchingInMapZone = false;
        return;
    }
    if (!pointer.held || !isTouchingInMapZone) return;
    // Leaving the grid gives up the touch; coming back without a new press neither shows the bars
    // nor fires.
    if (!grid->isThisPointInsideGrid(pointer.world)) {
        isTouchingInMapZone = false;
        HideFireAddressBar();
    } else if (isPlaying()) {
        ShowFireAddressBar(pointer.world);
    }
}

void BattleMap::ShowFireAddressBar(Vec2 p) {
    float c = cellSize;
    Vec2 origin = grid->GetOriginPosition(), top = grid->GetTopRightPosition();
    Vec2 centre = (origin + top) * 0.5f;
    // Keeps the bar in the last column at the far edge. With cells of 1 and a grid from -5 to 5, x
    // = 5 becomes 4.5 and the bar's centre 4.5; unclamped it would be 5.5, outside the grid.
    float x = std::clamp(p.x, origin.x + 0.5f, top.x - 0.5f);
    float y = std::clamp(p.y, origin.y + 0.5f, top.y - 0.5f);
    // Cells are counted from world zero, so the bars line up with the grid when its origin is a
    // multiple of the cell size.
    Vec2 column{c * std::floor(x / c) + c / 2, c * std::floor(p.y / c)};
    Vec2 row{c * std::floor(p.x / c), c * std::floor(y / c) + c / 2};
    if (Object* bar = verticalBar.Get()) {
        bar->SetPosition(column);
        bar->SetActive(true);
    }
    if (Object* bar = horizontalBar.Get()) {
        bar->SetPosition(row);
        bar->SetActive(true);
    }
    // The offset undoes the bar's own position along its length: with the grid's centre at y = 0
    // and the bar at y = 2, an offset of -2 centres the strip on the grid again.
    Stretch(verticalBar, {c, top.y - origin.y}, {0, centre.y - column.y});
    Stretch(horizontalBar, {top.x - origin.x, c}, {centre.x - row.x, 0});
}

void BattleMap::HideFireAddressBar() {
    SetShown(horizontalBar, false);
    SetShown(verticalBar, false);
}

void BattleMap::Fire(Vec2 firePosition) {
    if (state != State::SELECTED || !isPlaying()) return;
    // Closed before the delay starts, so a second tap during those 0.2 s fails the check above.
    state = State::IDLE;
    HideFireAddressBar();
    delays_.Execute(kFireDelay, [this, firePosition](const DelayExecuter::Parameters&) {
        FireGridPosition(grid->GetGridObject(firePosition));
    });
}

void BattleMap::FireGridPosition(GridObject* cell) {
    if (!cell || !isPlaying()) return;
    // This also catches the cells around a destroyed ship, which were marked as fired without a
    // shot of their own.
    if (cell->GetGridStatus() == GridObject::Status::FIRED) {
        PlaySound("wrongFire", 1, 0.5f);
        delays_.Execute(kErrorResultDelay, [this](const DelayExecuter::Parameters&) {
            if (isPlaying()) OnFinishFireProcess(FireState::ERROR_FIRE);
        });
        return;
    }
    // Must come before the destroyed check, which looks for cells still NORMAL: the last hit would
    // otherwise never sink the ship.
    cell->Fire();
    bool hit = !cell->GetShipId().empty() && cell->GetGridType() == GridObject::Type::SHIP;
    if (hit) {
        if (IsShipDestroyed(cell->GetShipId())) {
            ShowDestroyedShip(cell->GetShipId());
            engine().device().Vibrate(-1);
        }
        ShakeCamera();
        Random& rnd = engine().random();
        float pitch = rnd.Range(0.8f, 1.3f);
        PlaySound("smallExplosion", pitch, rnd.Range(0.6f, 1.2f));
        if (auto* effects = Battleship::EffectController::Instance) {
            float half = cellSize / 2;
            effects->CreateSmallExplosion(grid->GetWorldPosition(cell->GetX(), cell->GetY()) + Vec2{half, half});
        }
    } else {
        PlaySound("wrongTargetFire", 1, 0.8f);
    }
    FireState result = hit ? FireState::TARGETED_FIRE : FireState::UNTARGETED_FIRE;
    // The outcome is held back 0.5 s after the impact, 0.7 s after Fire, and dropped if play has
    // stopped by then.
    delays_.Execute(kResultDelay, [this, result](const DelayExecuter::Parameters&) {
        if (isPlaying()) OnFinishFireProcess(result);
    });
    isFireByAI = false;
}

void BattleMap::CancelFire() {
    StopAllRoutines();
    HideFireAddressBar();
    // Forgets a press still being held, so its release does not fire on the map afterwards.
    isTouchingInMapZone = false;
    isFireByAI = false;
}

bool BattleMap::IsShipDestroyed(const std::string& shipId) const {
    // One unhit cell with this id is enough to keep the ship afloat. An id that no cell carries
    // counts as destroyed.
    for (int x = 0; x < grid->GetWidth(); ++x)
        for (int y = 0; y < grid->GetHeight(); ++y) {
            const GridObject* cell = grid->GetGridObject(x, y);
            if (cell && cell->GetShipId() == shipId && cell->GetGridStatus() == GridObject::Status::NORMAL) return false;
        }
    return true;
}

// Looks at the cells, not at the ships, so a grid without any ship id also gives true.
bool BattleMap::isAllShipDestroyed() const {
    for (int x = 0; x < grid->GetWidth(); ++x)
        for (int y = 0; y < grid->GetHeight(); ++y) {
            const GridObject* cell = grid->GetGridObject(x, y);
            if (cell && !cell->GetShipId().empty() && cell->GetGridStatus() == GridObject::Status::NORMAL) return false;
        }
    return true;
}

void BattleMap::ShowDestroyedShip(const std::string& shipId) {
    for (auto& handle : ships) {
        Ship* ship = handle.Get();
        // The ship id in a cell is matched with the object's name, so the two must stay equal.
        if (!ship || ship->object().name != shipId) continue;
        ship->object().SetActive(true);
        ship->SetDestroyed();
        MarkAllNodeBesideDestroyedShip(*ship);
        return;
    }
}

void BattleMap::MarkAllNodeBesideDestroyedShip(const Ship& destroyedShip) {
    // The list holds the ship's own cells too, which are skipped. The water around it becomes
    // FIRED, so a later shot there ends as ERROR_FIRE.
    for (GridObject* cell : destroyedShip.GetNeighbourAndShipPartsList())
        if (cell && cell->GetGridType() != GridObject::Type::SHIP) cell->Fire();
}

void BattleMap::PlaySound(const std::string& clip, float pitch, float volume) {
    if (AudioManager* audio = audioManager.Get()) audio->PlaySound(clip, pitch, volume);
}

void BattleMap::ShakeCamera() {
    Camera* cam = scene().MainCamera();
    if (!cam) return;
    auto* shake = cam->GetComponent<CameraShake>();
    // Added to the camera at the first hit and found again at later ones.
    if (!shake) shake = cam->object().AddComponent<CameraShake>();
    shake->Shake(kShakeTime, kShakeAmplitude);
}

}  // namespace cp
