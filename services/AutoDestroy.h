#pragma once
#include "platform/core/Component.h"

namespace cp {

// Hands its object back to the pool (destroying it when it is not pooled)
// `lifeTime` seconds after each activation.
class AutoDestroy : public Component {
public:
    float lifeTime = 5;
    float timer = 0;  // time alive since the last activation

    void OnEnable() override { timer = 0; }
    void Update() override;
};

}  // namespace cp
