/*
 * Keeps one platform untouchable and undrawn until the game brings it into play. SetUp has to come
 * before Start, which derives the limits from the position and range set there. After that the
 * game drives it through UpdateSolid and SetShown.
 */
#include "games/catjump/PlatformCatJump.h"

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/draw/Camera.h"
#include "platform/draw/Renderer.h"
#include "platform/physics/Collider.h"

namespace cp {

// Made with nothing solid (it cannot be touched before the view allows it) and not drawn.
void PlatformCatJump::Awake() {
    SetSolid(false);
    SetShown(false);
    // Without a camera the view is taken to be centred on (0, 0) with a half height of 5.
    Camera* camera = scene().MainCamera();
    Vec2 view = camera ? camera->object().Position() : Vec2{};
    float half = camera ? camera->orthographicSize : 5;
    screenBoundary = view + Vec2{camera ? camera->HalfWidth() : half * Camera::kAspect, half};
}

void PlatformCatJump::SetUp(Vec2 position, float platformRange, float speed) {
    object().SetPosition(position);
    height_ = position.y;
    range = platformRange;
    movementSpeed = speed;
}

void PlatformCatJump::Start() {
    Vec2 at = object().Position();
    leftLimit = at - Vec2{range, 0};
    rightLimit = at + Vec2{range, 0};
    direction = engine().random().Chance(0.5f) ? Direction::LEFT_TO_RIGHT : Direction::RIGHT_TO_LEFT;
}

void PlatformCatJump::SetSolid(bool on) {
    isSolid = on;
    // Colliders are looked up at each call, so solid parts added to the platform later are
    // switched as well.
    for (Collider* c : object().GetComponentsInChildren<Collider>(true)) c->SetEnabled(on);
}

void PlatformCatJump::SetShown(bool on) {
    for (Renderer* r : object().GetComponentsInChildren<Renderer>(true)) r->visible = on;
}

bool PlatformCatJump::UpdateSolid(float viewY) {
    // For a platform made while the view stood at y 0 with a half height of 5, screenBoundary.y is
    // 5. At viewY 10 the limit is then 10 + 5 + 0.35 = 15.35, so a height of 15.3 turns solid and
    // 15.4 waits. Once solid, it is not switched back here.
    if (!isSolid && height_ < viewY + screenBoundary.y + kSolidMargin) SetSolid(true);
    return isSolid;
}

}  // namespace cp
