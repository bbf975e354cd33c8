#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "FakeAdService.h"
#include "ads/AdsManager_V2.h"
#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "match/GameMaster.h"
#include "match/GameRegistry.h"
#include "panels/ChampionPanel.h"
#include "panels/MainOverlay.h"
#include "panels/MedalsUI.h"
#include "panels/PlusScorePanel.h"
#include "panels/TransitionPanel.h"
#include "panels/UIMaster.h"
#include "panels/WinnerPanel.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/base/Log.h"
#include "platform/draw/Camera.h"
#include "services/AudioMaster.h"

// A stand-in game: reports the scores it was given some seconds after it starts.
class FakeGame : public cp::Component {
public:
    // Read when the timer fires, so a test may still change it after the game has started. SetUp
    // does not reset it.
    static inline cp::PlayerScoreList nextScores;
    static inline float reportAfter = 10;
    static inline int created = 0;
    // Above 1, the same round end is reported several times in a row.
    static inline int reportsPerInstance = 1;

    // Every test starts from these.
    static void Reset() {
        nextScores = cp::PlayerScoreList::AllSeats();
        reportAfter = 10;
        created = 0;
        reportsPerInstance = 1;
    }

    void Start() override {
        ++created;
        delayExecuter.Execute(reportAfter, [](const cp::DelayExecuter::Parameters&) {
            for (int i = 0; i < reportsPerInstance; ++i) cp::GameMaster::Instance->HandleEndRoundEvent(nextScores);
        });
    }

private:
    cp::DelayExecuter delayExecuter{this};
};

// The main scene as the program builds it, over a store in a fresh folder, with
// stand-in games in the registry (the real ones come back afterwards) and an
// ad service whose ads are ready when a test says so.
class MatchFixture : public EngineFixture {
protected:
    using PANEL = cp::UIMaster::PANEL;

    std::string dataDir;
    std::vector<std::string> logLines;
    std::shared_ptr<FakeAdService> ads = std::make_shared<FakeAdService>();
    // What the overlay is built with; set before the scene starts.
    cp::MainOverlayOptions options;
    std::vector<std::string> loadedScenes;
    // The stand-ins this test offers; no other game is registered while it runs.
    std::vector<cp::GAME_NAME> games = AllGames();

    cp::GameMaster* gm = nullptr;
    cp::UIMaster* ui = nullptr;

    // Fixtures that let a test set its options first start the scene themselves.
    explicit MatchFixture(bool startInSetUp = true) : startInSetUp_(startInSetUp) {}

    void SetUp() override {
        char tmpl[] = "/tmp/cp-match-XXXXXX";
        dataDir = mkdtemp(tmpl);
        engine.OpenStorage(dataDir);
        oldSink_ = cp::Log::SetSink([this](cp::Log::Level, const std::string& s) { logLines.push_back(s); });
        FakeGame::Reset();
        cp::Singleton<cp::AdsManager_V2>::applicationIsQuitting = false;
        options.adService = ads;
        options.loadScene = [this](const std::string& name) { loadedScenes.push_back(name); };
        engine.RegisterScene("Game", [this](cp::Scene& s) { Build(s); });
        if (startInSetUp_) Start();
    }

    void TearDown() override {
        for (auto g : games) cp::GameRegistry::Unregister(g);
        for (auto& [g, info] : realGames_) cp::GameRegistry::Register(g, info);
        realGames_.clear();
        cp::Log::SetSink(oldSink_);
        std::filesystem::remove_all(dataDir);
    }

    // Puts the stand-ins in the registry and builds the main scene.
    void Start() {
        for (auto g : cp::GameRegistry::Games()) {
            realGames_.push_back({g, *cp::GameRegistry::Info(g)});
            cp::GameRegistry::Unregister(g);
        }
        for (auto g : games) cp::GameRegistry::Register(g, [](cp::Object& root) { root.AddComponent<FakeGame>(); });
        engine.LoadScene("Game");
    }

    // Puts a real game in the registry, beside or in place of the stand-ins.
    void UseRealGame(cp::GAME_NAME game) {
        for (auto& [g, info] : realGames_)
            if (g == game) cp::GameRegistry::Register(g, info);
    }

    // Reloading the main scene restarts the driver, as returning from another scene does.
    void Restart() {
        engine.LoadScene("Game");
        Frames(1);
    }

    int CountLog(const std::string& line) const {
        int n = 0;
        for (auto& l : logLines) n += l == line ? 1 : 0;
        return n;
    }
    bool Shown(PANEL p) const { return ui->IsShown(p); }
    template <class T>
    T* PanelComponent(PANEL p) {
        cp::Object* o = ui->PanelOf(p);
        return o ? o->GetComponent<T>() : nullptr;
    }
    cp::RecordingAudioBackend& audio() { return static_cast<cp::RecordingAudioBackend&>(engine.audio()); }

private:
    static std::vector<cp::GAME_NAME> AllGames() {
        std::vector<cp::GAME_NAME> all;
        for (int g = 0; g < cp::kGameCount; ++g) all.push_back(cp::GAME_NAME(g));
        return all;
    }

    void Build(cp::Scene& s) {
        cp::BuildMainScene(s, cp::CommandLine{}, options);
        gm = cp::GameMaster::Instance;
        ui = cp::UIMaster::Instance;
    }

    bool startInSetUp_;
    cp::Log::Sink oldSink_;
    std::vector<std::pair<cp::GAME_NAME, cp::GameInfo>> realGames_;
};
