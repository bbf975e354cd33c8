#include "games/hungrysnake/SnakeBodyPart.h"

#include "games/hungrysnake/HungrySnakeGameMaster.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/draw/ShapeRenderer.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/TweenManager.h"

namespace cp {

void SnakeBodyPart::SetUp(PLAYER playerID) {
    player = playerID;
    ChangeColor();
}

void SnakeBodyPart::Start() {
    object().SetLocalScale(0);
    scene().tweens().Scale(&object(), 1, kGrowTime);
    ChangeColor();
}

void SnakeBodyPart::ChangeColor() {
    if (!spr) spr = GetComponent<ShapeRenderer>();
    HungrySnakeGameMaster* game = HungrySnakeGameMaster::Instance;
    ShapeRenderer* picture = spr.Get();
    if (picture && game && paint) picture->picture = paint(player, game->ColorOf(player));
}

Rigidbody* SnakeBodyPart::Body() const { return GetComponent<Rigidbody>(); }

void SnakeBodyPart::Stop() {
    if (Rigidbody* body = Body()) body->SetVelocity({});
}

void SnakeBodyPart::Die() {
    Stop();
    scene().tweens().KillAll(&object());
    scene().tweens().Scale(&object(), 0, kShrinkTime);
    object().Destroy(kRemoveAfter);
}

SnakeBodyPart::Marker SnakeBodyPart::Pose() const {
    Affine world = object().LocalToWorld();
    return {world.t, object().Rotation()};
}

// The body follows at the next step. Parts keep their marks upright (a square
// turned by the path would read as a diamond); only the head needs its heading.
void SnakeBodyPart::MoveTo(const Marker& pose) { object().SetPosition(pose.position); }

void SnakeBodyPart::ClearMarkerList() {
    markerList.clear();
    markerList.push_back(Pose());
}

void SnakeBodyPart::UpdateMarkerList() { markerList.push_back(Pose()); }

}  // namespace cp
