#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "match/GameMaster.h"
#include "match/GameRegistry.h"
#include "panels/ChampionPanel.h"
#include "panels/MedalsUI.h"
#include "panels/PlusScorePanel.h"
#include "panels/TransitionPanel.h"
#include "panels/UIMaster.h"
#include "panels/WinnerPanel.h"
#include "platform/draw/Camera.h"
#include "platform/base/Log.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "services/AudioMaster.h"

// A stand-in game: reports the scores it was given some seconds after it starts.
class FakeGame : public cp::Component {
public:
    static inline cp::PlayerScoreList nextScores;
    static inline float reportAfter = 10;
    static inline int created = 0;
    static inline int reportsPerInstance = 1;

    void Start() override {
        ++created;
        Invoke(reportAfter, [] {
            for (int i = 0; i < reportsPerInstance; ++i) cp::GameMaster::Instance->HandleEndRoundEvent(nextScores);
        });
    }
};

// A main scene with the driver, the panel manager and its panels, the curtain
// and the menu audio, over a store in a fresh folder.
class MatchFixture : public EngineFixture {
protected:
    std::string dataDir;
    std::vector<std::string> logLines;

    cp::GameMaster* gm = nullptr;
    cp::UIMaster* ui = nullptr;
    std::vector<std::pair<cp::GAME_NAME, cp::GameInfo>> realGames;  // kept whole: clocks and bounds too
    bool swapped = false;

    void SetUp() override {
        char tmpl[] = "/tmp/cp-match-XXXXXX";
        dataDir = mkdtemp(tmpl);
        engine.OpenStorage(dataDir);
        cp::Log::SetSink([this](cp::Log::Level, const std::string& s) { logLines.push_back(s); });
        FakeGame::created = 0;
        FakeGame::reportAfter = 10;
        FakeGame::reportsPerInstance = 1;
        // Every game is a stand-in here, whichever real games the build registers;
        // theirs come back afterwards.
        if (!swapped)
            for (cp::GAME_NAME g : cp::GameRegistry::Games()) realGames.push_back({g, *cp::GameRegistry::Info(g)});
        swapped = true;
        for (int g = 0; g < cp::kGameCount; ++g)
            cp::GameRegistry::Register(cp::GAME_NAME(g), [](cp::Object& root) { root.AddComponent<FakeGame>(); });
        engine.RegisterScene("Game", [this](cp::Scene& s) { Build(s); });
        engine.LoadScene("Game");
    }

    void TearDown() override {
        for (int g = 0; g < cp::kGameCount; ++g) cp::GameRegistry::Unregister(cp::GAME_NAME(g));
        for (auto& [g, info] : realGames) cp::GameRegistry::Register(g, info);
        realGames.clear();
        swapped = false;
        cp::Log::SetSink(nullptr);  // back to the console, however often SetUp ran
        std::filesystem::remove_all(dataDir);
    }

    // Reloading the main scene restarts the driver, as returning from another scene does.
    void Restart() {
        engine.LoadScene("Game");
        Frames(1);
    }

    void Build(cp::Scene& s) {
        using namespace cp;
        s.CreateObject("Main Camera")->AddComponent<Camera>();
        s.CreateObject("Audio")->AddComponent<AudioMaster>()->clips = {
            {"menu_music", "menu_music"}, {"click", "click"}, {"collect", "collect"}, {"horn", "horn"}};
        Object* curtain = s.CreateObject("Curtain");
        auto* tp = curtain->AddComponent<TransitionPanel>();
        tp->leftImage = curtain->CreateChild("Left");
        tp->rightImage = curtain->CreateChild("Right");

        Object* uiRoot = s.CreateObject("UI");
        ui = uiRoot->AddComponent<UIMaster>();
        auto panel = [&](Handle<Object>& field, const char* name) {
            field = uiRoot->CreateChild(name);
            return field.Get();
        };
        panel(ui->backgroundPanelTrans, "Backdrop");
        const std::pair<Handle<Object>*, const char*> plain[] = {
            {&ui->pauseControlPanelTrans, "PauseControl"}, {&ui->homeMenuPanelTrans, "HomeMenu"},
            {&ui->settingPanelTrans, "Setting"}, {&ui->playerModePanelTrans, "PlayerMode"},
            {&ui->rateUsPanelTrans, "RateUs"}, {&ui->informationPanelTrans, "Information"},
            {&ui->privacyPanelTrans, "Privacy"}, {&ui->totalGameTournamentPanelTrans, "TotalGame"},
            {&ui->gameSelectionPanelTrans, "GameSelection"}, {&ui->singleGamePanelTrans, "SingleGame"},
            {&ui->forceEndRoundPanelTrans, "ForceEnd"}, {&ui->trophySelectionPanelTrans, "TrophySelection"},
            {&ui->drawPanelTrans, "Draw"}, {&ui->endMatchPanelTrans, "EndMatch"},
            {&ui->pausingPanelTrans, "Pausing"}, {&ui->bestScorePanelTrans, "BestScore"},
            {&ui->aiConfigPanelTrans, "AiConfig"}};
        for (auto& [field, name] : plain) panel(*field, name);

        auto* wp = panel(ui->winnerPanelTrans, "Winner")->AddComponent<WinnerPanel>();
        Handle<Object>* banners[] = {&wp->blueWinPanel, &wp->redWinPanel, &wp->yellowWinPanel, &wp->greenWinPanel};
        for (auto* b : banners) *b = ui->winnerPanelTrans->CreateChild("Banner");

        Object* plusObj = panel(ui->plusScorePanelTrans, "PlusScore");
        auto* ps = plusObj->AddComponent<PlusScorePanel>();
        Handle<Object>* plusParts[] = {&ps->blueButtonTrans, &ps->redButtonTrans, &ps->yellowButtonTrans,
                                       &ps->greenButtonTrans, &ps->blueScoreText, &ps->redScoreText,
                                       &ps->yellowScoreText, &ps->greenScoreText, &ps->plusScoreText};
        for (auto* p : plusParts) *p = plusObj->CreateChild("Part");

        Object* champObj = panel(ui->championPanelTrans, "Champion");
        auto* cpn = champObj->AddComponent<ChampionPanel>();
        Handle<Object>* trophies[] = {&cpn->blueTrophyTrans, &cpn->redTrophyTrans, &cpn->yellowTrophyTrans,
                                      &cpn->greenTrophyTrans};
        for (auto* t : trophies) {
            Object* badge = champObj->CreateChild("Trophy");
            *t = badge;
            auto* medals = badge->AddComponent<MedalsUI>();
            medals->goldMedal = badge->CreateChild("Gold");
            medals->silverMedal = badge->CreateChild("Silver");
            medals->copperMedal = badge->CreateChild("Copper");
            medals->lollipopMedal = badge->CreateChild("Lollipop");
        }
        cpn->homeButton = champObj->CreateChild("Home");

        Object* gmObj = s.CreateObject("GameMaster");
        gm = gmObj->AddComponent<GameMaster>();
        gm->gameHolderTrans = s.CreateObject("GameHolder");
    }

    int CountLog(const std::string& line) const {
        int n = 0;
        for (auto& l : logLines) n += l == line ? 1 : 0;
        return n;
    }
    bool Shown(cp::UIMaster::PANEL p) const { return ui->IsShown(p); }
    cp::RecordingAudioBackend& audio() { return static_cast<cp::RecordingAudioBackend&>(engine.audio()); }
};
