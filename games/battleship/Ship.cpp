/*
 * Moves a ship across a grid during placement and marks its cells for battle. SetUp must supply
 * the grid first, since snapping, turning and marking do nothing without one. While dragged, the
 * ship is clamped each frame using margins that match its current turn; a drop snaps it to a cell
 * and a tap turns it, and both then raise OnPositionChanged. SetupToFire ends placement by locking
 * the ship and writing it into the grid.
 */
#include "games/battleship/Ship.h"

#include <algorithm>
#include <cmath>

#include "games/battleship/HandleDragAndTap.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/input/Pickable.h"

namespace cp {

namespace {
constexpr Color kDestroyedTint{0.55f, 0.55f, 0.62f, 1};
constexpr float kLiftedScale = 1.06f;

// Degrees in 0 .. 360.
float Wrapped(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below, while 360
    // becomes 0.
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360 : d;
}
}  // namespace

void Ship::Awake() {
    defaultPosition = object().Position();
    defaultRotation = object().LocalRotation();
}

void Ship::SetUp(TGrid<GridObject>& g) {
    grid = &g;
    // Margins are scaled by the cell size, so they are worked out again once the grid is known.
    ReCalculateMargins();
}

void Ship::Update() {
    if (isDragged && canMove) ClampInsideGrid();
}

void Ship::ClampInsideGrid() {
    if (!grid) return;
    Vec2 origin = grid->GetOriginPosition(), top = grid->GetTopRightPosition();
    Vec2 p = object().Position();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. With a grid from 0 to 10 and margins of 0.5 left and 2.5 right, x stays within
    // 0.5 .. 7.5.
    p.x = std::clamp(p.x, origin.x + currentMargins[LEFT], std::max(origin.x + currentMargins[LEFT], top.x - currentMargins[RIGHT]));
    p.y = std::clamp(p.y, origin.y + currentMargins[BOTTOM], std::max(origin.y + currentMargins[BOTTOM], top.y - currentMargins[TOP]));
    object().SetPosition(p);
}

void Ship::SetTouchHandling(bool on) {
    if (auto* pick = GetComponent<Pickable>()) pick->SetEnabled(on);
    if (auto* gesture = GetComponent<HandleDragAndTap>()) gesture->SetEnabled(on);
}

void Ship::SetupToPlace() {
    canMove = true;
    SetTouchHandling(true);
}

void Ship::SetupToFire() {
    canMove = false;
    isDragged = false;
    SetTouchHandling(false);
    UpdateDataToGrid();
}

// Only marks the cells now under the parts; cells marked by an earlier call are not cleared here.
// Parts off the grid are skipped.
void Ship::UpdateDataToGrid() {
    if (!grid) return;
    for (auto& part : bodyPartTransforms) {
        Object* o = part.Get();
        GridObject* cell = o ? grid->GetGridObject(o->Position()) : nullptr;
        if (!cell) continue;
        cell->SetShipId(object().name);
        cell->SetGridType(GridObject::Type::SHIP);
    }
}

void Ship::HandleSelect(bool isSelected) {
    isDragged = isSelected;
    if (Object* sprite = Sprite()) sprite->SetLocalScale(isSelected ? kLiftedScale : 1.0f);
    if (!isSelected) FinishMove();
}

void Ship::HandleTap() { Rotate(); }

void Ship::FinishMove() {
    if (!canMove || !grid) return;
    float c = grid->GetCellSize();
    Vec2 p = object().Position();
    // Snaps the pivot to a cell centre counted from world zero, so the grid origin must lie on a
    // multiple of the cell size. With c = 0.8, x = 2.3 falls in cell 2 and lands on 2.0.
    object().SetPosition({c * std::floor(p.x / c) + c / 2, c * std::floor(p.y / c) + c / 2});
    OnPositionChanged();
}

void Ship::Rotate() {
    if (!canMove || !grid) return;
    object().SetLocalRotation(Wrapped(object().LocalRotation() + 90));
    PushBack();
    OnPositionChanged();
    ReCalculateMargins();
}

// Needs a grid, which Rotate has checked. The count of parts beyond an edge equals the overhang in
// cells when the parts form one row across it: parts at -1.5, -0.5 and 0.5 with the edge at 0 and
// c = 1 give 2, so the ship moves right by 2. Each count reads the positions left by the move
// before.
void Ship::PushBack() {
    float c = grid->GetCellSize();
    Vec2 origin = grid->GetOriginPosition(), top = grid->GetTopRightPosition();
    auto count = [this](auto outside) {
        int n = 0;
        for (auto& part : bodyPartTransforms)
            if (Object* o = part.Get(); o && outside(o->Position())) ++n;
        return float(n);
    };
    object().SetPosition(object().Position() + Vec2{c * count([&](Vec2 p) { return p.x < origin.x; }), 0});
    object().SetPosition(object().Position() - Vec2{c * count([&](Vec2 p) { return p.x > top.x; }), 0});
    object().SetPosition(object().Position() - Vec2{0, c * count([&](Vec2 p) { return p.y > top.y; })});
    object().SetPosition(object().Position() + Vec2{0, c * count([&](Vec2 p) { return p.y < origin.y; })});
}

void Ship::ReCalculateMargins() {
    float c = grid ? grid->GetCellSize() : 1;
    int angle = int(std::nearbyint(Wrapped(object().LocalRotation())));
    int shift;
    switch (angle) {
        case 0: shift = 0; break;
        case 90: shift = 1; break;
        case 180: shift = 2; break;
        case 270: shift = 3; break;
        default: return;
    }
    // A quarter turn brings the old top to the left and the old right end to the top. With presets
    // {0.5, 0.5, 2.5, 0.5} at 90 degrees, TOP reads index 2 and becomes 2.5 cells.
    for (int side = 0; side < 4; ++side) currentMargins[size_t(side)] = presetMargins[size_t((side + shift) % 4)] * c;
}

void Ship::SetSpriteColor(Color color) {
    if (Object* sprite = Sprite())
        if (auto* art = sprite->GetComponent<ShapeRenderer>()) art->color = color;
}

std::vector<GridObject*> Ship::GetShipPartsList() const {
    std::vector<GridObject*> cells;
    for (auto& part : bodyPartTransforms) {
        Object* o = part.Get();
        cells.push_back(o && grid ? grid->GetGridObject(o->Position()) : nullptr);
    }
    return cells;
}

std::vector<GridObject*> Ship::GetNeighbourAndShipPartsList() const {
    std::vector<GridObject*> cells;
    if (!grid) return cells;
    auto add = [&](int x, int y) {
        GridObject* cell = grid->GetGridObject(x, y);
        // Neighbouring parts share cells, so repeats are dropped: parts at (3, 3) and (4, 3) away
        // from the edges visit 18 cells and keep 12.
        if (cell && std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
    };
    int w = grid->GetWidth(), h = grid->GetHeight();
    for (auto& part : bodyPartTransforms) {
        Object* o = part.Get();
        if (!o) continue;
        int p, q;
        grid->GetXY(o->Position(), p, q);
        add(p, q);
        if (p - 1 >= 0) {
            add(p - 1, q);
            if (q - 1 >= 0) add(p - 1, q - 1);
            if (q + 1 < h) add(p - 1, q + 1);
        }
        if (p + 1 < w) {
            add(p + 1, q);
            if (q - 1 >= 0) add(p + 1, q - 1);
            if (q + 1 < h) add(p + 1, q + 1);
        }
        if (q - 1 >= 0) add(p, q - 1);
        if (q + 1 < h) add(p, q + 1);
    }
    return cells;
}

void Ship::SetDestroyed() {
    isDestroyed = true;
    SetSpriteColor(kDestroyedTint);
}

void Ship::Reset() {
    isDestroyed = false;
    isDragged = false;
    SetSpriteColor(Color::White());
    if (Object* sprite = Sprite()) sprite->SetLocalScale(1.0f);
    object().SetPosition(defaultPosition);
    object().SetLocalRotation(defaultRotation);
    // Must follow the rotation being restored, because the margins are read from it.
    ReCalculateMargins();
}

}  // namespace cp
