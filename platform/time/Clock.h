#pragma once

namespace cp {

// Frame and physics timing of one scene. Game time is real time scaled by timeScale.
struct Clock {
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    int maxStepsPerFrame = 8;
    // A long hitch (a breakpoint, a dragged window) counts as this much at most.
    float maximumDeltaTime = 0.1f;

    float deltaTime = 0;          // game time of this frame (fixedDeltaTime inside physics steps)
    float unscaledDeltaTime = 0;  // real time of this frame
    double time = 0;              // game time since the scene began
    double unscaledTime = 0;
    long frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace cp
