#pragma once
#include "platform/base/Vec2.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace cp::Battleship {

// Makes the sea battle's hit explosions.
class EffectController : public Component {
public:
    static inline EffectController* Instance = nullptr;
    static constexpr float kExplosionLife = 3;

    Template smallExplosionPrefab;

    void Awake() override;
    void OnDestroy() override;

    void CreateSmallExplosion(Vec2 position);
};

}  // namespace cp::Battleship
