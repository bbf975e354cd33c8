#pragma once
#include "platform/draw/LineRenderer.h"

namespace cp {

// Draws a circle round its object as a closed line of many short steps.
class CircleDraw : public Component {
public:
    float theta_scale = 0.01f;
    float radius = 0.2f;
    int size = 0;
    Handle<LineRenderer> lineRenderer;

    void Awake() override;
    void Update() override;
};

}  // namespace cp
