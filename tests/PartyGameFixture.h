#pragma once
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FighterPrefabs.h"
#include "MatchFixture.h"
#include "platform/store/Settings.h"
#include "match/IGameMaster.h"
#include "match/RoundContext.h"
#include "panels/PauseControlPanel.h"
#include "platform/overlay/Button.h"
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

    PartyGameFixture(cp::GAME_NAME game, cp::Template build)
        : MatchFixture(false), game_(game), build_(std::move(build)) {}

    void SetUp() override {
        MatchFixture::SetUp();
        // A player who has answered the privacy dialog: it would lie over every game's controls.
        engine.settings().SetInt("GDPR", 1);
        Start();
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
    // A fresh main scene for an all-bot round from `seed`, the seats' levels given when the game is created.
    void FreshBots(uint64_t seed) {
        Fresh();
        AllBots(GM::DIFFICULTY_LEVEL::EASY);
        engine.random().Seed(seed);
    }

    // The game on its own, as the driver would place it (without the curtain).
    cp::Object* Create() { return Create({}); }
    // Made with the seats as set, `settle` seconds on: in the countdown, seats set up.
    template <class G>
    void CreateInCountdownOf(G*& game, float settle,
                             const std::array<std::optional<GM::DIFFICULTY_LEVEL>, 4>& botLevels = {}) {
        Create(botLevels);
        game = G::Instance;
        ASSERT_NE(game, nullptr);
        Seconds(settle);
        ASSERT_EQ(game->gameState, cp::PartyGameMaster::GameState::PREPARE);
    }
    // For games that open with their guide: made, the guide closed by its button, into the countdown.
    template <class G>
    void CreatePastGuide(G*& game) {
        Create();
        game = G::Instance;
        ASSERT_NE(game, nullptr);
        Seconds(0.3f);
        ASSERT_TRUE(game->guidePanelTrans->ActiveSelf()) << "the guide comes first";
        ASSERT_EQ(game->gameState, cp::PartyGameMaster::GameState::MENU);
        game->closeGuidePanelButton->onClick();
        Frames(1);
        ASSERT_EQ(game->gameState, cp::PartyGameMaster::GameState::PREPARE);
    }
    // As Create, with each seat's bot at the level given for it (head to head).
    cp::Object* Create(const std::array<std::optional<GM::DIFFICULTY_LEVEL>, 4>& botLevels) {
        ui->HideAllPanel();  // as the driver does before it makes a game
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
    // The driver's log lines of reported seats: one per seat of each round it takes.
    int ReportedSeatLines() const {
        int n = 0;
        for (auto& l : logLines) n += l.rfind("GameMaster => HandleEndRoundEvent => ", 0) == 0 ? 1 : 0;
        return n;
    }
    // Rounds reported through the driver, and reports a game made again (the driver refuses those).
    int reports = 0;
    int repeatedReports = 0;

    // Whole all-bot rounds at EASY over seeds 1..`seeds`, the fighters of `strongSeats` each made
    // with a `C` that sets them apart: the kills of those seats and of the others.
    template <class C>
    std::pair<int, int> MixedLevelKills(uint64_t seeds, const std::vector<cp::PLAYER>& strongSeats, float seconds) {
        int strong = 0, others = 0;
        for (uint64_t seed = 1; seed <= seeds; ++seed) {
            Fresh();
            AllBots(GM::DIFFICULTY_LEVEL::EASY);
            gm->gameMode = GM::GAME_MODE::TOURNAMENT;
            engine.random().Seed(seed);
            auto* game = Create()->GetComponent<cp::FightRoundMaster>();
            AddToFighters<C>(*game, strongSeats);
            Seconds(seconds, 1.0f / 30);
            EXPECT_EQ(game->gameState, cp::PartyGameMaster::GameState::END_ROUND);
            for (cp::PLAYER p : cp::kAllPlayers)
                (std::find(strongSeats.begin(), strongSeats.end(), p) != strongSeats.end() ? strong : others) +=
                    game->playerScoreList.Get(p);
        }
        return {strong, others};
    }

private:
    const cp::Object* lastReporter_ = nullptr;
    cp::GAME_NAME game_;
    cp::Template build_;
};
