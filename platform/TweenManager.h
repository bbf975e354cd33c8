#pragma once

namespace cp {

class Scene;

// Runs the scene's tweens once a frame.
class TweenManager {
public:
    explicit TweenManager(Scene& scene) : scene_(scene) {}
    void Update(float dt, float unscaledDt);

private:
    Scene& scene_;
};

}  // namespace cp
