#pragma once
#include <array>
#include <string>
#include <vector>

#include "games/common/PartyGame.h"
#include "platform/core/Template.h"

namespace cp {

class Car;
class Joystick;
class RaceTrack;

// Car racing: a race of laps on a track drawn at random. The race has no
// clock: it ends when the leader completes `maxLapCount` laps, and each
// seat's score is its laps.
class CarRacingGameMaster : public PartyGame<CarRacingGameMaster> {
public:
    static constexpr float kCreateDelay = 1.2f;  // the track first, the cars a moment later
    static constexpr float kStartRotation = 90;  // cars line up facing along -x

    std::array<Template, 4> carTemplates;
    std::vector<Template> trackTemplates;
    Handle<RaceTrack> raceTrack;
    Handle<Label> topLapCountText, bottomLapCountText;
    int maxLapCount = 7;
    float currentLapCount = 1;
    std::vector<Handle<Car>> livePlayers;

    CarRacingGameMaster() { hasClock = false; }

    void DestroyAllPlayers();
    void DestroyTrack();
    void CreateTrack();
    // None without a track or a start point for the seat.
    Car* SpawnCar(PLAYER playerID);
    void HandleFinishOneLap(Car& car);
    void UpdateLapCountUI();
    bool SoundOn() { return audio().soundOn(); }
    static const char* CarName(PLAYER p);

protected:
    void SetUpGame() override;
    void ResetField() override;
    void CreatePlayer(PLAYER p) override;
    void OnPlay() override;
    void OnStop() override;
    void AfterReport() override { audio().PlaySound("victory"); }

private:
    // A bot's driving force by the match's level (drawn anew per bot in a flash match).
    float BotAcceleration();
};

}  // namespace cp
