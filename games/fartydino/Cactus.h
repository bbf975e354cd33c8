#pragma once
#include "platform/base/Handle.h"

namespace cp {

class Object;

// One cactus of a pair on its way across the screen.
class Cactus {
public:
    Cactus(Object* cactus, bool isBottom, float movementSpeed)
        : cactus(cactus), isBottom(isBottom), movementSpeed(movementSpeed) {}

    Handle<Object> cactus;
    bool isBottom = true;
    float movementSpeed = 4;

    void Move(float dt);
    float GetXPosition() const;
    void DestroySelf();
    bool IsBottom() const { return isBottom; }
};

}  // namespace cp
