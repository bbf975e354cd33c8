#pragma once
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Vec2.h"

namespace cp {

// A rectangle of cells over the 2D world, each holding one TGridObject.
// Cell (0, 0) is at the lower left; x is the column, y the row.
template <class TGridObject>
class TGrid {
public:
    struct OnGridObjectChangedEventArgs {
        int x = 0, y = 0;
    };
    using Factory = std::function<std::unique_ptr<TGridObject>(TGrid&, int, int)>;

    Event<const OnGridObjectChangedEventArgs&> OnGridObjectChanged;

    // Fills every cell from the factory, column by column.
    TGrid(int width, int height, float cellSize, Vec2 originPosition, const Factory& factory)
        : width_(width), height_(height), cellSize_(cellSize), originPosition_(originPosition) {
        gridArray_.resize(size_t(width) * size_t(height));
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y) gridArray_[Index(x, y)] = factory(*this, x, y);
    }
    TGrid(const TGrid&) = delete;
    TGrid& operator=(const TGrid&) = delete;

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    float GetCellSize() const { return cellSize_; }
    Vec2 GetOriginPosition() const { return originPosition_; }

    // The lower-left corner of a cell.
    Vec2 GetWorldPosition(int x, int y) const { return Vec2{float(x), float(y)} * cellSize_ + originPosition_; }
    // The cell a point lies in; no range check, so points below or left of the origin give negatives.
    void GetXY(Vec2 worldPosition, int& x, int& y) const {
        x = int(std::floor((worldPosition.x - originPosition_.x) / cellSize_));
        y = int(std::floor((worldPosition.y - originPosition_.y) / cellSize_));
    }

    void SetGridObject(int x, int y, std::unique_ptr<TGridObject> value) {
        if (!Inside(x, y)) return;
        gridArray_[Index(x, y)] = std::move(value);
        OnGridObjectChanged({x, y});
    }
    void SetGridObject(Vec2 worldPosition, std::unique_ptr<TGridObject> value) {
        int x, y;
        GetXY(worldPosition, x, y);
        SetGridObject(x, y, std::move(value));
    }
    void TriggerGridObjectChanged(int x, int y) { OnGridObjectChanged({x, y}); }

    // None outside the grid.
    TGridObject* GetGridObject(int x, int y) const { return Inside(x, y) ? gridArray_[Index(x, y)].get() : nullptr; }
    TGridObject* GetGridObject(Vec2 worldPosition) const {
        int x, y;
        GetXY(worldPosition, x, y);
        return GetGridObject(x, y);
    }

    Vec2 GetTopRightPosition() const { return originPosition_ + Vec2{float(width_), float(height_)} * cellSize_; }
    // The outer edge counts as inside.
    bool isThisPointInsideGrid(Vec2 point) const {
        Vec2 top = GetTopRightPosition();
        return point.x >= originPosition_.x && point.x <= top.x && point.y >= originPosition_.y && point.y <= top.y;
    }

private:
    bool Inside(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    size_t Index(int x, int y) const { return size_t(x) * size_t(height_) + size_t(y); }

    int width_, height_;
    float cellSize_;
    Vec2 originPosition_;
    std::vector<std::unique_ptr<TGridObject>> gridArray_;
};

}  // namespace cp
