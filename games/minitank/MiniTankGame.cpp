/*
 * Gives each tank its seat's controls and gauges, and drops pickups while the round is being
 * played. SetUpTank looks up the gauges by player, and HideGameControls walks the same array to
 * switch them off. The pickup routine waits, then calls DropPickup, which picks a prefab and one
 * of the current map's spawn areas at random.
 */
#include "games/minitank/MiniTankGame.h"

#include "games/minitank/MTank.h"
#include "games/minitank/MTankBulletUI.h"
#include "platform/draw/Camera.h"
#include "platform/draw/CameraShake.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenManager.h"
#include "services/HealthUI.h"

namespace cp {

void MiniTankGame::SetUpTank(OneButtonTank& tank, PLAYER playerID) {
    auto& mini = static_cast<MTank&>(tank);
    const Seat& seat = SeatOf(playerID);
    SeatGauges& g = gauges[size_t(playerID)];
    mini.SetUp(TankSeat(playerID).fireButton.Get(), g.bulletUI.Get(), g.healthUI.Get(), seat.scoreText.Get(), seat.team,
               playerID, seat.isBot, Round().difficultyLevel);
}

void MiniTankGame::HideGameControls() {
    for (SeatGauges& g : gauges) {
        if (MTankBulletUI* b = g.bulletUI.Get()) b->object().SetActive(false);
        if (HealthUI* h = g.healthUI.Get()) h->object().SetActive(false);
    }
}

void MiniTankGame::StopPlayers() {
    for (Handle<Object>& h : livePlayers)
        if (auto* tank = ComponentOf<MTank>(h)) tank->Stop();
}

void MiniTankGame::PulseScore(Object& holder) {
    TweenManager& tweens = scene().tweens();
    // A pulse already running is dropped first, so two quick scores don't fight over the scale;
    // the new sequence still ends at 1.
    tweens.KillAll(&holder);
    tweens.NewSequence(&holder).Append(tweens.Scale(&holder, 2.0f, 0.2f)).Append(tweens.Scale(&holder, 1.0f, 0.2f));
}

void MiniTankGame::ShakeCamera() {
    Camera* cam = scene().MainCamera();
    if (!cam) return;
    auto* shake = cam->GetComponent<CameraShake>();
    if (!shake) shake = cam->object().AddComponent<CameraShake>();
    shake->Shake(kShakeTime, kShakeAmplitude);
}

Routine MiniTankGame::CreatePickupItem() {
    while (gameState == GameState::PLAYING) {
        // The upper bound is left out for whole numbers, so the wait is 5, 6, 7, 8 or 9 seconds,
        // drawn afresh for each pickup.
        co_await WaitSeconds{float(engine().random().Range(5, 10))};
        DropPickup();
    }
}

void MiniTankGame::DropPickup() {
    Map* arena = map.Get();
    if (!arena || arena->GetSprawnPoints().empty() || pickupItemPrefabs.empty()) return;
    Random& rng = engine().random();
    const Template& prefab = pickupItemPrefabs[size_t(rng.Range(0, int(pickupItemPrefabs.size())))];
    const auto& areas = arena->GetSprawnPoints();
    const Map::SprawnPoint& area = areas[size_t(rng.Range(0, int(areas.size())))];
    Object* marker = area.point.Get();
    if (!marker) return;
    // Each axis is drawn on its own, so the drop lands in a square round the marker: radius 0.5
    // gives up to 0.5 either way.
    float dx = rng.Range(-area.radius, area.radius);
    float dy = rng.Range(-area.radius, area.radius);
    scene().Instantiate(prefab, &object(), marker->Position() + Vec2{dx, dy}, 0);
}

}  // namespace cp
