#include "games/battleship/GridObject.h"

namespace cp {

void GridObject::SetGridStatus(Status status) {
    status_ = status;
    grid_->TriggerGridObjectChanged(x_, y_);
}

void GridObject::ResetDataToDefault() {
    type_ = Type::SEA;
    status_ = Status::NORMAL;
    shipId_.clear();
    grid_->TriggerGridObjectChanged(x_, y_);
}

std::string GridObject::ToString() const { return type_ == Type::SHIP ? "SHIP" : "SEA"; }

}  // namespace cp
