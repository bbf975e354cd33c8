#pragma once
#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Template.h"

namespace cp {

// Leaves track marks behind a moving tank, one every `time` seconds of driving.
class TrackSandEffect : public Component {
public:
    float time = 0.1f;
    float timer = 0;
    Template trackPrefab;
    Handle<Rigidbody> tankRb;

    void FixedUpdate() override;
};

}  // namespace cp
