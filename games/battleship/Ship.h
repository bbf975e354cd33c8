#pragma once
#include <array>
#include <vector>

#include "games/battleship/GridObject.h"
#include "platform/base/Color.h"
#include "platform/base/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace cp {

// One ship of a fleet: its parts lie on cell centres. While being placed it
// follows the finger inside the grid, snaps to a cell when let go and turns
// a quarter when tapped; in battle it stays hidden until sunk.
class Ship : public Component {
public:
    enum Side { LEFT = 0, TOP = 1, RIGHT = 2, BOTTOM = 3 };

    // One part per cell covered, centred on it.
    std::vector<Handle<Object>> bodyPartTransforms;
    // From the pivot to the ship's left, top, right and bottom ends, in cells, unturned.
    std::array<float, 4> presetMargins{};
    // The same for the current turn, in world units.
    std::array<float, 4> currentMargins{};
    TGrid<GridObject>* grid = nullptr;
    bool canMove = true;
    bool isDragged = false;
    bool isDestroyed = false;
    Vec2 defaultPosition;
    float defaultRotation = 0;

    // A placement step has ended (dropped or turned).
    Event<> OnPositionChanged;

    // The pose it is built in is the one Reset returns to.
    void Awake() override;
    void Update() override;

    void SetUp(TGrid<GridObject>& grid);
    void SetupToPlace();
    void SetupToFire();
    void UpdateDataToGrid();
    void HandleSelect(bool isSelected);
    void HandleTap();
    void Rotate();
    void FinishMove();
    void ReCalculateMargins();
    void SetSpriteColor(Color color);
    // The cell under each part, in part order; none for a part off the grid.
    std::vector<GridObject*> GetShipPartsList() const;
    // Each part's cell and its eight neighbours that exist, each cell once.
    std::vector<GridObject*> GetNeighbourAndShipPartsList() const;
    void SetDestroyed();
    bool IsDestroyed() const { return isDestroyed; }
    void Reset();

    // The ship's picture, tinted by SetSpriteColor and shaken on a conflict.
    Object* Sprite() const { return object().FindChild("Sprite"); }

private:
    void ClampInsideGrid();
    // Moves by whole cells until no part lies beyond that side.
    void PushBack();
    void SetTouchHandling(bool on);
};

}  // namespace cp
