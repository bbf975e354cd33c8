#pragma once
#include <string>

#include "PartyGameFixture.h"
#include "games/tankcore/OneButtonTank.h"
#include "games/tankcore/TankArenaMaster.h"
#include "panels/PauseControlPanel.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Canvas.h"
#include "platform/input/InputEvent.h"
#include "platform/input/QueuedInputBackend.h"
#include "platform/input/SeatKeys.h"
#include "platform/draw/Viewport.h"

// A tank game in the main scene of a match: seats pressing their buttons by
// key, taps on the overlay, tanks put where a test wants them.
class TankFixture : public PartyGameFixture {
protected:
    TankFixture(cp::GAME_NAME game, cp::Template build) : PartyGameFixture(game, std::move(build)) {}

    // Through the driver: the curtain closes, the game is made and starts itself.
    void StartGame() {
        PlayThroughDriver();
        Seconds(1.3f);
    }
    cp::Object* Game() const { return gm->activeGameTrans.Get(); }
    template <class T>
    T* Master() const {
        cp::Object* g = Game();
        return g ? g->GetComponent<T>() : nullptr;
    }
    // The live tank of a seat.
    template <class T>
    T* TankOf(cp::PLAYER seat) const {
        auto* m = Master<cp::TankArenaMaster>();
        if (!m) return nullptr;
        for (auto& h : m->livePlayers)
            if (auto* t = cp::ComponentOf<T>(h); t && t->player == seat) return t;
        return nullptr;
    }
    // Plays past the countdown and the tanks' creation.
    void SkipToPlay() {
        auto* m = Master<cp::TankArenaMaster>();
        for (int i = 0; i < 600 && m && m->gameState != cp::TankArenaMaster::GameState::PLAYING; ++i) Frames(1);
    }

    void Key(int seat, bool down) { PartyGameFixture::Key(std::string(cp::SeatKeys::Table()[size_t(seat)].button), down); }
    // Puts a tank where a test wants it, facing `degrees`, pinned there while it turns.
    static void Place(cp::OneButtonTank* tank, cp::Vec2 at, float degrees) {
        tank->rotatePoint = at;
        tank->rb->SetPosition(at);
        tank->rb->SetRotation(degrees);
    }
};
