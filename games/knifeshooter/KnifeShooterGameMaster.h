#pragma once
#include <array>
#include <vector>

#include "games/common/PartyGame.h"
#include "platform/core/Template.h"

namespace cp {

class Button;
class KnifeShootPlayer;
class Target;

// Knives thrown at a spinning log from the four corners. A knife that sticks
// scores; one on a bomb puts its shooter out; each shooter has five. The round
// lasts 30 s, or ends once every shooter is out and the knives still flying
// have landed, so that every seat's count is the one reported.
class KnifeShooterGameMaster : public PartyGame<KnifeShooterGameMaster> {
public:
    static constexpr float kRoundTime = 30;
    // How long the end waits at most for knives still in flight.
    static constexpr float kLandingGrace = 1;

    std::array<Handle<Object>, 4> playerPoints;
    Template shooterTemplate;
    Template targetTemplate;
    Handle<Object> currentTarget;
    std::vector<Handle<KnifeShootPlayer>> livePlayers;
    Template bombVfx, knifeContactKnifeVfx, knifeContactTargetVfx;
    std::array<Handle<Label>, 4> remainTexts;  // knives left, by seat, each in a holder

    KnifeShooterGameMaster() { roundTime = kRoundTime; }

    // A shooter is out; once all are, the round ends when nothing is in flight any more.
    void HandleStopPlayer(KnifeShootPlayer* shooter);
    void CreateTarget();
    void DestroyPlayers();
    void DestroyTarget();
    void HideAllUIControl();
    void CreateBombVfx(Vec2 at) { Effect(bombVfx, at); }
    void CreateKnifeContactKnifeVfx(Vec2 at) { Effect(knifeContactKnifeVfx, at); }
    void CreateKnifeContactTargetVfx(Vec2 at) { Effect(knifeContactTargetVfx, at); }

    KnifeShootPlayer* ShooterOf(PLAYER p) const;
    Target* Log() const;
    Button* ButtonOf(PLAYER p) const;
    bool KnivesInFlight() const;

protected:
    void HideField() override { HideAllUIControl(); }
    void ResetField() override;
    void CreatePlayer(PLAYER p) override;
    void OnPlay() override;
    void OnPlaying(float dt) override;
    bool AllOut() const override;
    void OnStop() override;

private:
    bool EveryShooterOut() const;
    void Effect(const Template& effect, Vec2 at);

    float allOutFor_ = 0;
};

}  // namespace cp
