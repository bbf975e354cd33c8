#pragma once
#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"

namespace cp {

// Keeps its object spinning: through its body when it has one, by turning it otherwise.
class Rotator : public Component {
public:
    float speed = 20;  // degrees per second for a body, turns per minute without one
    Handle<Rigidbody> body;

    void Start() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace cp
