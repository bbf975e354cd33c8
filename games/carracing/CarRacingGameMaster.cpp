/*
 * Sets up and referees a lap race. Resetting the field destroys the old cars and track and picks a
 * new track; cars follow after a delay, since they take their start points and checkpoints from
 * that track. Cars report completed laps back here, the leader's count drives the lap display, and
 * completing the last lap ends the sub-round. Stopping the race halts the cars and stores their
 * laps as scores.
 */
#include "games/carracing/CarRacingGameMaster.h"

#include <algorithm>

#include "games/carracing/Car.h"
#include "games/carracing/RaceTrack.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/overlay/Joystick.h"
#include "platform/overlay/Label.h"

namespace cp {

const char* CarRacingGameMaster::CarName(PLAYER p) {
    constexpr const char* names[] = {"Blue Car", "Red Car", "Yellow Car", "Green Car"};
    return names[size_t(p)];
}

void CarRacingGameMaster::SetUpGame() {
    currentLapCount = 1;
    UpdateLapCountUI();
}

// ---------------------------------------------------------------- the field

void CarRacingGameMaster::ResetField() {
    DestroyAllPlayers();
    DestroyTrack();
    CreateTrack();
}

void CarRacingGameMaster::DestroyAllPlayers() {
    for (Handle<Car>& h : livePlayers)
        if (Car* c = h.Get()) c->object().Destroy();
    livePlayers.clear();
}

void CarRacingGameMaster::DestroyTrack() {
    if (RaceTrack* track = raceTrack.Get()) track->object().Destroy();
    raceTrack.Reset();
}

void CarRacingGameMaster::CreateTrack() {
    // With no templates raceTrack stays empty, and SpawnCar then makes no car.
    if (trackTemplates.empty()) return;
    const Template& pick = trackTemplates[size_t(engine().random().Range(0, int(trackTemplates.size())))];
    Object* track = scene().Instantiate(pick, &object(), {0, 0}, 0);
    raceTrack = track->GetComponent<RaceTrack>();
}

void CarRacingGameMaster::CreatePlayer(PLAYER p) {
    After(kCreateDelay, [this, p] { SpawnCar(p); });
}

float CarRacingGameMaster::BotAcceleration() {
    Random& rng = engine().random();
    switch (Round().randomDifficultyInFlashMode()) {
        case DIFFICULTY_LEVEL::EASY: return 220;
        case DIFFICULTY_LEVEL::MEDIUM: return rng.Range(250.0f, 280.0f);
        case DIFFICULTY_LEVEL::HARD: return rng.Range(220.0f, 290.0f);
    }
    return 220;
}

Car* CarRacingGameMaster::SpawnCar(PLAYER playerID) {
    RaceTrack* track = raceTrack.Get();
    size_t slot = size_t(playerID);
    // The seat number indexes both the start points and the car templates, so a track needs a
    // start point in that slot for the seat to race.
    if (!track || slot >= track->GetStartPoints().size() || !track->GetStartPoints()[slot]) return nullptr;
    Vec2 at = track->GetStartPoints()[slot]->Position();
    Object* o = scene().Instantiate(carTemplates[slot], &object(), at, kStartRotation);
    o->name = CarName(playerID);
    auto* car = o->GetComponent<Car>();
    if (!car) {
        o->Destroy();
        return nullptr;
    }
    const Seat& seat = SeatOf(playerID);
    // A person's car gets 300, above the 290 that tops the bots' ranges.
    float acceleration = seat.isBot ? BotAcceleration() : 300;
    car->SetUp(SeatControl<Joystick>(playerID), seat.scoreText.Get(), playerID, seat.team, seat.isBot, acceleration);
    car->SetUpCheckpoint(track->GetCheckPoints());
    livePlayers.push_back(car);
    // A car that arrives once the lights are green drives off at once.
    if (IsPlaying()) car->Play();
    return car;
}

// ---------------------------------------------------------------- the race

void CarRacingGameMaster::OnPlay() {
    for (Handle<Car>& h : livePlayers)
        if (Car* c = h.Get()) c->Play();
    currentLapCount = 1;
    UpdateLapCountUI();
    audio().PlaySound("go");
}

void CarRacingGameMaster::HandleFinishOneLap(Car& car) {
    // currentLapCount is the lap the leader is on, one more than the laps completed. With the
    // leader on lap 3, a car finishing its second lap is ignored (2 <= 2), while one finishing its
    // third moves the count to 4.
    if (!IsPlaying() || float(car.score) <= currentLapCount - 1) return;
    currentLapCount = float(car.score + 1);
    if (currentLapCount > float(maxLapCount)) {
        // Finishing the seventh of 7 laps makes the count 8; it is set back so that the display
        // ends on L 7/7.
        currentLapCount = float(maxLapCount);
        UpdateLapCountUI();
        EndSubRound();
        return;
    }
    UpdateLapCountUI();
}

void CarRacingGameMaster::UpdateLapCountUI() {
    Label* top = topLapCountText.Get();
    Label* bottom = bottomLapCountText.Get();
    if (!top || !bottom) return;
    std::string shown = "L " + std::to_string(int(currentLapCount)) + "/" + std::to_string(maxLapCount);
    top->text = shown;
    bottom->text = shown;
}

void CarRacingGameMaster::OnStop() {
    for (Handle<Car>& h : livePlayers)
        if (Car* c = h.Get()) {
            c->Stop();
            playerScoreList[c->player] = c->score;
        }
}

}  // namespace cp
