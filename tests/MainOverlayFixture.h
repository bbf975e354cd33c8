#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "FakeAdService.h"
#include "MatchFixture.h"
#include "match/GameMaster.h"
#include "match/GameRegistry.h"
#include "panels/MainOverlay.h"
#include "panels/UIMaster.h"
#include "platform/overlay/Button.h"
#include "platform/draw/Camera.h"
#include "platform/overlay/Canvas.h"
#include "platform/base/Log.h"
#include "platform/overlay/OverlayTree.h"
#include "platform/input/QueuedInputBackend.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/device/RecordingDeviceServices.h"
#include "platform/core/Scene.h"
#include "platform/store/Settings.h"
#include "platform/draw/Viewport.h"
#include "services/AudioMaster.h"

// The main scene as the program builds it (camera, game holder, menu audio,
// the real overlay, the driver) over a fresh store, with fake games
// registered and an ad service whose ads are ready when a test says so.
class MainOverlayFixture : public EngineFixture {
protected:
    using PANEL = cp::UIMaster::PANEL;

    std::string dataDir;
    std::vector<std::string> logLines;
    cp::Log::Sink oldSink;
    std::shared_ptr<FakeAdService> ads = std::make_shared<FakeAdService>();
    cp::MainOverlayOptions options;
    std::vector<std::string> loadedScenes;
    // The fake games this test offers; each one's real registration comes back afterwards.
    std::vector<cp::GAME_NAME> games = {cp::GAME_NAME::PONG, cp::GAME_NAME::HOCKEY_4, cp::GAME_NAME::SOCCER};
    std::vector<std::pair<cp::GAME_NAME, cp::GameInfo>> realGames;  // kept whole: clocks and bounds too

    cp::GameMaster* gm = nullptr;
    cp::UIMaster* ui = nullptr;

    void SetUp() override {
        char tmpl[] = "/tmp/cp-overlay-XXXXXX";
        dataDir = mkdtemp(tmpl);
        engine.OpenStorage(dataDir);
        oldSink = cp::Log::SetSink([this](cp::Log::Level, const std::string& s) { logLines.push_back(s); });
        FakeGame::created = 0;
        FakeGame::reportAfter = 10;
        FakeGame::reportsPerInstance = 1;
        options.adService = ads;
        options.loadScene = [this](const std::string& name) { loadedScenes.push_back(name); };
        engine.RegisterScene("Game", [this](cp::Scene& s) { Build(s); });
    }
    // Tests set options first, then start.
    void Start() {
        for (auto g : cp::GameRegistry::Games()) {
            realGames.push_back({g, *cp::GameRegistry::Info(g)});
            cp::GameRegistry::Unregister(g);
        }
        for (auto g : games) cp::GameRegistry::Register(g, [](cp::Object& root) { root.AddComponent<FakeGame>(); });
        engine.LoadScene("Game");
        Frames(1);
    }
    void TearDown() override {
        for (auto g : games) cp::GameRegistry::Unregister(g);
        for (auto& [g, info] : realGames) cp::GameRegistry::Register(g, info);
        cp::Log::SetSink(oldSink);
        std::filesystem::remove_all(dataDir);
    }
    void Restart() {
        engine.LoadScene("Game");
        Frames(1);
    }

    void Build(cp::Scene& s) {
        using namespace cp;
        s.CreateObject("Main Camera")->AddComponent<Camera>();
        Object* holder = s.CreateObject("GameHolder");
        auto* audio = s.CreateObject("AudioMaster")->AddComponent<AudioMaster>();
        for (const char* name : {"menu_music", "click", "back", "collect", "horn"}) audio->clips.push_back({name, name});
        BuildMainOverlay(s, options);
        gm = s.CreateObject("GameMaster")->AddComponent<GameMaster>();
        gm->gameHolderTrans = holder;
        ui = UIMaster::Instance;
    }

    template <class T>
    T* PanelComponent(PANEL p) {
        cp::Object* o = ui->PanelOf(p);
        return o ? o->GetComponent<T>() : nullptr;
    }
    bool Shown(PANEL p) const { return ui->IsShown(p); }

    // Presses and lifts a finger on the control's middle, where a player would.
    // Fails the test when something else lies on top there.
    void Press(cp::Control* control, int64_t finger = 1) {
        ASSERT_NE(control, nullptr);
        cp::Vec2 at = control->Frame().Centre();
        auto hit = cp::OverlayTree::HitTest(cp::OverlayTree::Collect(scene()), at);
        ASSERT_EQ(hit.control, control) << control->object().name << " is not the topmost control at its middle";
        Tap(at, finger);
    }
    template <class T>
    void Press(const cp::Handle<T>& h, int64_t finger = 1) {
        Press(static_cast<cp::Control*>(h.Get()), finger);
    }
    // A finger down and up at an overlay point, handled in the next frame.
    void Tap(cp::Vec2 overlay, int64_t finger = 1) {
        for (auto type : {cp::InputEvent::Type::FINGER_DOWN, cp::InputEvent::Type::FINGER_UP}) {
            cp::InputEvent e;
            e.type = type;
            e.finger = finger;
            e.pos = cp::Viewport::Letterbox(cp::Canvas::kReferenceResolution).OverlayToWindow(overlay);
            input().Inject(e);
        }
        Frames(1);
    }
    // Long enough for a panel (or a button) to have grown in.
    void Settle() { Seconds(0.4f); }

    cp::QueuedInputBackend& input() { return static_cast<cp::QueuedInputBackend&>(engine.input()); }
    cp::RecordingAudioBackend& audio() { return static_cast<cp::RecordingAudioBackend&>(engine.audio()); }
    cp::RecordingDeviceServices& device() { return static_cast<cp::RecordingDeviceServices&>(engine.device()); }
    cp::Settings& settings() { return engine.settings(); }
    int CountLog(const std::string& line) const {
        int n = 0;
        for (auto& l : logLines) n += l == line ? 1 : 0;
        return n;
    }
};
