#include "games/battleship/EffectController.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace cp::Battleship {

void EffectController::Awake() {
    if (!Instance) Instance = this;
}

void EffectController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void EffectController::CreateSmallExplosion(Vec2 position) {
    if (!smallExplosionPrefab) return;
    Object* explosion = scene().Instantiate(smallExplosionPrefab, &object(), position);
    explosion->name = "SmallExplosion";
    explosion->Destroy(kExplosionLife);
}

}  // namespace cp::Battleship
