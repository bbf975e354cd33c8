#pragma once
#include <string>

#include "PartyGameFixture.h"
#include "games/sidefightcore/SideFightMaster.h"
#include "games/sidefightcore/SideFighter.h"
#include "platform/input/InputEvent.h"
#include "platform/input/QueuedInputBackend.h"
#include "platform/input/SeatKeys.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/Canvas.h"
#include "platform/draw/Viewport.h"

// A one-button side-view fighting game made on its own (no curtain): seats
// pressing by key, the guide tapped away or left to its timer, fighters put
// where a test wants them.
class SideFightFixture : public PartyGameFixture {
protected:
    SideFightFixture(cp::GAME_NAME game, cp::Template build) : PartyGameFixture(game, std::move(build)) {}

    cp::SideFightMaster* master = nullptr;

    // Made with these seats and past its guide (left to its timer) and countdown.
    void PlayWith(GM::PLAYER_MODE mode, int bots, GM::DIFFICULTY_LEVEL level = GM::DIFFICULTY_LEVEL::MEDIUM,
                  GM::GAME_MODE gameMode = GM::GAME_MODE::TOURNAMENT) {
        Seats(mode, bots, level);
        gm->gameMode = gameMode;
        master = Create()->GetComponent<cp::SideFightMaster>();
        ASSERT_NE(master, nullptr);
        SkipToPlay();
    }
    void SkipToPlay() {
        for (int i = 0; i < 900 && master->gameState != cp::PartyGameMaster::GameState::PLAYING; ++i) Frames(1);
        ASSERT_EQ(master->gameState, cp::PartyGameMaster::GameState::PLAYING);
        Frames(2);
    }
    template <class T>
    T* Fighter(cp::PLAYER p) const {
        return dynamic_cast<T*>(master->LiveFighter(p));
    }
    void Key(cp::PLAYER seat, bool down) {
        PartyGameFixture::Key(std::string(cp::SeatKeys::Table()[size_t(seat)].button), down);
    }
    // Stands a fighter at `at` at rest.
    static void Place(cp::SideFighter* f, cp::Vec2 at) {
        f->rb->SetPosition(at);
        f->rb->SetVelocity({});
    }
    int Played(const std::string& sound) { return audio().CountPlayed(sound); }
    // Rounds the driver decided (a report it took).
    int Rounds() const { return CountLog("TIE....") + CountLog("Has winner...."); }
};
