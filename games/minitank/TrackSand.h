#pragma once
#include "platform/core/Component.h"

namespace cp {

// One track mark in the sand: it fades from the moment it is made and goes away after its life.
class TrackSand : public Component {
public:
    float lifeTime = 10;
    float fadeTime = 0.5f;

    void Start() override;
};

}  // namespace cp
