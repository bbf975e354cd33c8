#pragma once
#include <vector>

#include "platform/base/Handle.h"
#include "platform/core/Component.h"

namespace cp {

class Object;

// One track: where the four cars line up and the checkpoints they must pass
// in order (the first is the start and finish line). When made, it turns its
// grid a random 0 to 4 places, so the seats start from different slots.
class RaceTrack : public Component {
public:
    std::vector<Handle<Object>> startPoints;
    std::vector<Handle<Object>> checkPoints;

    const std::vector<Handle<Object>>& GetStartPoints() const { return startPoints; }
    const std::vector<Handle<Object>>& GetCheckPoints() const { return checkPoints; }

    void Awake() override;
};

}  // namespace cp
