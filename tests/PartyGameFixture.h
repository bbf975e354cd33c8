#pragma once
#include <array>
#include <optional>
#include <string>

#include "MatchFixture.h"
#include "match/IGameMaster.h"
#include "match/RoundContext.h"
#include "panels/PauseControlPanel.h"
#include "platform/overlay/Canvas.h"
#include "platform/draw/Viewport.h"
#include "platform/input/QueuedInputBackend.h"
#include "platform/device/RecordingDeviceServices.h"
#include "services/Countdown_v2.h"

// The main scene of MatchFixture with one real game in the registry (in place
// of the stand-in) and the round countdown, so a game runs as in the program.
class PartyGameFixture : public MatchFixture {
protected:
    using GM = cp::GameMaster;

    PartyGameFixture(cp::GAME_NAME game, cp::Template build) : game_(game), build_(std::move(build)) {}

    void SetUp() override {
        MatchFixture::SetUp();
        cp::GameRegistry::Register(game_, build_);
        scene().CreateObject("Countdown")->AddComponent<cp::Countdown_v2>();
        auto* pause = ui->pauseControlPanelTrans->AddComponent<cp::PauseControlPanel>();
        pause->pauseButton = ui->pauseControlPanelTrans->CreateChild("PauseButton");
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
    // A fresh main scene for an all-bot round from `seed`, the seats' levels given when the game is created.
    void FreshBots(uint64_t seed) {
        Fresh();
        AllBots(GM::DIFFICULTY_LEVEL::EASY);
        engine.random().Seed(seed);
    }

    // The game on its own, as the driver would place it (without the curtain).
    cp::Object* Create() { return Create({}); }
    // As Create, with each seat's bot at the level given for it (head to head).
    cp::Object* Create(const std::array<std::optional<GM::DIFFICULTY_LEVEL>, 4>& botLevels) {
        cp::Object* o = scene().Instantiate(build_);
        cp::RoundContext round = gm->MakeRoundContext();
        round.botLevels = botLevels;
        if (auto* game = o->GetComponent<cp::IGameMaster>()) game->BindRound(round);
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
    // The pause button was placed at the right edge (it stays where it was built until placed).
    bool PauseButtonAtRight() const {
        auto* pause = cp::ComponentOf<cp::PauseControlPanel>(ui->pauseControlPanelTrans);
        return pause && pause->pauseButton->LocalPosition() == cp::Vec2(960 - 10, 0);
    }
    // A finger at an overlay point, as the window reports it.
    void Finger(cp::InputEvent::Type type, cp::Vec2 overlay) {
        cp::InputEvent e;
        e.type = type;
        e.finger = 1;
        e.pos = cp::Viewport::Letterbox(cp::Canvas::kReferenceResolution).OverlayToWindow(overlay);
        static_cast<cp::QueuedInputBackend&>(engine.input()).Inject(e);
    }
    int Reports() const {
        int n = 0;
        for (auto& l : logLines) n += l.rfind("GameMaster => HandleEndRoundEvent => ", 0) == 0 ? 1 : 0;
        return n;
    }

private:
    cp::GAME_NAME game_;
    cp::Template build_;
};
