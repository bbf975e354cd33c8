#pragma once
#include <string>

#include "MatchFixture.h"
#include "match/IGameMaster.h"
#include "match/RoundContext.h"
#include "panels/PauseControlPanel.h"
#include "platform/overlay/Canvas.h"
#include "platform/draw/Viewport.h"
#include "platform/input/QueuedInputBackend.h"
#include "platform/device/RecordingDeviceServices.h"

// The main scene of MatchFixture with one real game in the registry (in place
// of the stand-in), so a game runs as in the program.
class PartyGameFixture : public MatchFixture {
protected:
    using GM = cp::GameMaster;
    using POSITION = cp::PauseControlPanel::POSITION;

    PartyGameFixture(cp::GAME_NAME game, cp::Template build) : game_(game), build_(std::move(build)) {}

    void SetUp() override {
        MatchFixture::SetUp();
        cp::GameRegistry::Register(game_, build_);
        reports = 0;
        repeatedReports = 0;
        lastReporter_ = nullptr;
        gm->onRoundReported.Add(listener, [this](const cp::PlayerScoreList&, const GM::ReportingGame& game) {
            ++reports;
            if (game.instance.Get() == lastReporter_) ++repeatedReports;
            lastReporter_ = game.instance.Get();
        });
        // Away from the right edge, so a game that does not place it is seen.
        ui->SetPauseControlButtonPosition(int32_t(POSITION::TOP));
        engine.random().Seed(1);
        Frames(1);
    }

    // A fresh main scene and game registry, for a table of cases that each play from the start.
    void Fresh() {
        TearDown();
        SetUp();
    }

    void Seats(GM::PLAYER_MODE mode, int bots, GM::DIFFICULTY_LEVEL level = GM::DIFFICULTY_LEVEL::MEDIUM,
               bool demo = false) {
        gm->gameMode = GM::GAME_MODE::FLASH;
        gm->playerMode = mode;
        gm->totalBOTs = bots;
        gm->difficultyLevel = level;
        gm->demoMode = demo;
    }
    // Every seat a bot of that level.
    void AllBots(GM::DIFFICULTY_LEVEL level) { Seats(GM::PLAYER_MODE::FOUR_PLAYER, 0, level, true); }

    // The game on its own, as the driver would place it (without the curtain).
    cp::Object* Create() {
        cp::Object* o = scene().Instantiate(build_);
        if (auto* game = o->GetComponent<cp::IGameMaster>()) game->BindRound(gm->MakeRoundContext());
        return o;
    }
    // The game through the driver, as a flash match of one game.
    void PlayThroughDriver() { gm->SetGameListToPlay({game_}); }

    cp::RecordingDeviceServices& device() { return static_cast<cp::RecordingDeviceServices&>(engine.device()); }
    void Key(const std::string& key, bool down) {
        cp::InputEvent e;
        e.type = down ? cp::InputEvent::Type::KEY_DOWN : cp::InputEvent::Type::KEY_UP;
        e.key = key;
        static_cast<cp::QueuedInputBackend&>(engine.input()).Inject(e);
    }
    // The game placed the pause button at the right edge (the fixture leaves it at the top).
    bool PauseButtonAtRight() const { return PausePosition() == POSITION::RIGHT; }
    POSITION PausePosition() const { return ui->pauseControlPanelTrans->GetComponent<cp::PauseControlPanel>()->position; }
    // A finger at an overlay point, as the window reports it.
    void Finger(cp::InputEvent::Type type, cp::Vec2 overlay) {
        cp::InputEvent e;
        e.type = type;
        e.finger = 1;
        e.pos = cp::Viewport::Letterbox(cp::Canvas::kReferenceResolution).OverlayToWindow(overlay);
        static_cast<cp::QueuedInputBackend&>(engine.input()).Inject(e);
    }
    // The driver's log lines of reported seats: one per seat of each round it takes.
    int ReportedSeatLines() const {
        int n = 0;
        for (auto& l : logLines) n += l.rfind("GameMaster => HandleEndRoundEvent => ", 0) == 0 ? 1 : 0;
        return n;
    }
    // Rounds reported through the driver, and reports a game made again (the driver refuses those).
    int reports = 0;
    int repeatedReports = 0;

private:
    const cp::Object* lastReporter_ = nullptr;
    cp::GAME_NAME game_;
    cp::Template build_;
};
