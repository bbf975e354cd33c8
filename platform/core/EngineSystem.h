#pragma once

namespace cp {

class Scene;

// A service the engine owns for the whole run (the input router, the seats'
// controls, the stored data), made above core. BeforeFrame runs once a frame
// before the scene does, in the order the systems were added.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    virtual void BeforeFrame(Scene& scene) { (void)scene; }
};

}  // namespace cp
