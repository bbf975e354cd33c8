#pragma once
#include <string>

#include "MatchFixture.h"
#include "games/bouncytank/BouncyTankTemplate.h"
#include "games/minitank/MiniTankTemplate.h"
#include "games/tankcore/OneButtonTank.h"
#include "games/tankcore/TankArenaMaster.h"
#include "platform/InputEvent.h"
#include "platform/Label.h"
#include "platform/QueuedInputBackend.h"
#include "platform/SeatKeys.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Viewport.h"
#include "services/Countdown_v2.h"

// The main scene of a match with the real tank games registered and the
// round countdown present, seats set up per test, buttons pressed by key.
class TankFixture : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        cp::GameRegistry::Register(cp::GAME_NAME::MINI_TANK, cp::BuildMiniTankTemplate);
        cp::GameRegistry::Register(cp::GAME_NAME::BOUNCY_TANK, cp::BuildBouncyTankTemplate);
        cp::Object* cd = scene().CreateObject("Countdown");
        cd->AddComponent<cp::Label>();
        cd->AddComponent<cp::Countdown_v2>();
        Frames(1);
    }

    void Seats(cp::GameMaster::PLAYER_MODE mode, int bots, cp::GameMaster::GAME_MODE gameMode,
               cp::GameMaster::DIFFICULTY_LEVEL level = cp::GameMaster::DIFFICULTY_LEVEL::MEDIUM, bool demo = false) {
        gm->playerMode = mode;
        gm->totalBOTs = bots;
        gm->gameMode = gameMode;
        gm->difficultyLevel = level;
        gm->demoMode = demo;
    }
    // Through the driver: the curtain closes, the game is made and starts itself.
    void StartGame(cp::GAME_NAME game) {
        gm->SetGameListToPlay({game});
        Seconds(1.3f);
    }
    cp::Object* Game() const { return gm->activeGameTrans.Get(); }
    template <class T>
    T* Master() const {
        cp::Object* g = Game();
        return g ? g->GetComponent<T>() : nullptr;
    }
    // The first live tank of a seat.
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

    void Key(int seat, bool down) {
        cp::InputEvent e;
        e.type = down ? cp::InputEvent::Type::KEY_DOWN : cp::InputEvent::Type::KEY_UP;
        e.key = std::string(cp::SeatKeys::Table()[size_t(seat)].button);
        static_cast<cp::QueuedInputBackend&>(engine.input()).Inject(e);
    }
    // A finger tapping an overlay control where it is drawn.
    void Tap(cp::Button* button) {
        cp::Vec2 at = cp::Viewport::Letterbox(cp::Canvas::kReferenceResolution).OverlayToWindow(button->Frame().Centre());
        auto& input = static_cast<cp::QueuedInputBackend&>(engine.input());
        for (auto type : {cp::InputEvent::Type::FINGER_DOWN, cp::InputEvent::Type::FINGER_UP}) {
            cp::InputEvent e;
            e.type = type;
            e.finger = 7;
            e.pos = at;
            input.Inject(e);
            Frames(1);
        }
    }
    // Puts a tank where a test wants it, facing `degrees`, pinned there while it turns.
    static void Place(cp::OneButtonTank* tank, cp::Vec2 at, float degrees) {
        tank->rotatePoint = at;
        tank->rb->SetPosition(at);
        tank->rb->SetRotation(degrees);
    }
    int Reports() const { return CountLog("TIE....") + CountLog("Has winner...."); }
    int DoubleReports() const {
        return CountLog("GameMaster => HandleEndRoundEvent => the game reported its round twice; ignored");
    }
};
