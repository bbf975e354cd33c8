#pragma once
#include <vector>

#include "games/battleship/GridObject.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/draw/Picture.h"
#include "platform/draw/ShapeRenderer.h"

namespace cp {

// The shot markers of one map: one per cell, showing a miss or a hit on
// every fired cell. Changes only mark it for redrawing, so many changes in
// one frame cost one redraw on the next.
class GridVisual : public Component {
public:
    // A cell marker; it gets a ShapeRenderer when it has none.
    Template markerTemplate;
    Picture firedSprite, firedTargetSprite;

    std::vector<Handle<ShapeRenderer>> visualNodeList;
    std::vector<std::vector<Handle<ShapeRenderer>>> visualNodeArray;  // [x][y]
    TGrid<GridObject>* grid = nullptr;
    bool updateVisual = false;

    void Setup(TGrid<GridObject>& grid);
    void UpdateVisual(const TGrid<GridObject>& grid);
    void HideNodeVisuals();
    void Reset();
    void Update() override;
    // Redraws so far, for tests.
    int Redraws() const { return redraws_; }

private:
    int redraws_ = 0;
};

}  // namespace cp
