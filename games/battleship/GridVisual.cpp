#include "games/battleship/GridVisual.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace cp {

void GridVisual::Setup(TGrid<GridObject>& g) {
    grid = &g;
    float half = g.GetCellSize() / 2;
    visualNodeArray.assign(size_t(g.GetWidth()), {});
    for (int x = 0; x < g.GetWidth(); ++x)
        for (int y = 0; y < g.GetHeight(); ++y) {
            Object* marker = scene().Instantiate(markerTemplate, &object(), g.GetWorldPosition(x, y) + Vec2{half, half});
            marker->name = "Marker";
            auto* art = marker->GetComponent<ShapeRenderer>();
            if (!art) art = marker->AddComponent<ShapeRenderer>();
            visualNodeArray[size_t(x)].push_back(art);
            visualNodeList.push_back(art);
        }
    HideNodeVisuals();
    UpdateVisual(g);
    g.OnGridObjectChanged.Add(*this, [this](const TGrid<GridObject>::OnGridObjectChangedEventArgs&) { updateVisual = true; });
}

void GridVisual::Update() {
    if (!updateVisual || !grid) return;
    updateVisual = false;
    UpdateVisual(*grid);
}

void GridVisual::UpdateVisual(const TGrid<GridObject>& g) {
    ++redraws_;
    HideNodeVisuals();
    for (int x = 0; x < g.GetWidth() && size_t(x) < visualNodeArray.size(); ++x)
        for (int y = 0; y < g.GetHeight() && size_t(y) < visualNodeArray[size_t(x)].size(); ++y) {
            const GridObject* cell = g.GetGridObject(x, y);
            ShapeRenderer* marker = visualNodeArray[size_t(x)][size_t(y)].Get();
            if (!cell || !marker || cell->GetGridStatus() != GridObject::Status::FIRED) continue;
            marker->picture = cell->GetGridType() == GridObject::Type::SHIP ? firedTargetSprite : firedSprite;
            marker->object().SetActive(true);
        }
}

void GridVisual::HideNodeVisuals() {
    for (auto& node : visualNodeList)
        if (ShapeRenderer* marker = node.Get()) marker->object().SetActive(false);
}

void GridVisual::Reset() {
    for (auto& node : visualNodeList)
        if (ShapeRenderer* marker = node.Get()) {
            marker->picture = {};
            marker->object().SetActive(false);
        }
}

}  // namespace cp
