#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/base/Vec2.h"

namespace cp {

class Object;
class Scene;

// A pooled blast: its bursts, flash and ring play each time it is taken from
// the pool (an AutoDestroy beside it hands it back once they are over).
class TankExplosion : public Component {
public:
    float flashTime = 0.35f;

    static Object* Spawn(Scene& scene, const std::string& key, const Template& prefab, Object* parent, Vec2 at,
                         Vec2 scale);
    // A blast of sparks and smoke; `size` 1 is a tank's, smaller ones are shell hits.
    static Template Build(float size);

    void OnEnable() override;

private:
    void Replay();

    bool shown_ = false;
};

}  // namespace cp
