#pragma once
#include <cstdint>
#include <string>

#include "games/battleship/TGrid.h"

namespace cp {

// One cell of a sea-battle map: sea or ship, untouched or fired at, and
// which ship covers it.
class GridObject {
public:
    enum class Type : int32_t { SEA = 0, SHIP = 1 };
    enum class Status : int32_t { NORMAL = 0, FIRED = 1 };

    GridObject(TGrid<GridObject>& grid, int x, int y) : grid_(&grid), x_(x), y_(y) {}

    int GetX() const { return x_; }
    int GetY() const { return y_; }
    Type GetGridType() const { return type_; }
    Status GetGridStatus() const { return status_; }
    // No change event: only a shot changes what the cell shows.
    void SetGridType(Type type) { type_ = type; }
    void SetGridStatus(Status status);
    void Fire() { SetGridStatus(Status::FIRED); }
    void SetShipId(std::string id) { shipId_ = std::move(id); }
    const std::string& GetShipId() const { return shipId_; }
    void ResetDataToDefault();
    // The type's name: "SEA" or "SHIP".
    std::string ToString() const;

private:
    TGrid<GridObject>* grid_;
    int x_, y_;
    Type type_ = Type::SEA;
    Status status_ = Status::NORMAL;
    std::string shipId_;
};

}  // namespace cp
