#pragma once
#include "platform/core/Component.h"

namespace cp {

// The first scene: waits two seconds, then loads the main scene.
class HelloScene : public Component {
public:
    float timer = 0;
    bool justLoadScene = false;

    void Update() override;
};

}  // namespace cp
