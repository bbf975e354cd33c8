#pragma once
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "games/scenekit/OwnSceneMaster.h"
#include "games/scenekit/OwnSceneRegistry.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/base/Log.h"
#include "platform/device/RecordingDeviceServices.h"
#include "platform/draw/Camera.h"
#include "platform/draw/RenderBackend.h"
#include "platform/draw/Viewport.h"
#include "platform/input/QueuedInputBackend.h"
#include "platform/overlay/Button.h"
#include "platform/overlay/OverlayFrame.h"
#include "platform/tween/TweenManager.h"
#include "platform/core/Scene.h"

// A game's own scene, built as the program builds it, with a bare "Game"
// scene to go back to. Fingers are injected where a player would touch.
class OwnSceneFixture : public EngineFixture {
protected:
    std::vector<std::string> logLines;
    std::vector<std::string> scenesAsked;

    void SetUp() override {
        cp::Log::SetSink([this](cp::Log::Level, const std::string& s) { logLines.push_back(s); });
        engine.RegisterScene("Game", [](cp::Scene& s) { s.CreateObject("Home"); });
    }
    void TearDown() override { cp::Log::SetSink(nullptr); }

    // Builds the registered scene and runs its first frame.
    void Open(const std::string& name, bool demo = false) {
        const cp::OwnSceneInfo* info = cp::OwnSceneRegistry::Find(name);
        ASSERT_NE(info, nullptr) << name;
        cp::OwnSceneOptions options;
        options.demo = demo;
        options.loadScene = [this](const std::string& scene) {
            scenesAsked.push_back(scene);
            engine.LoadScene(scene);
        };
        engine.RegisterScene(name, [build = info->build, options](cp::Scene& s) { build(s, options); });
        engine.LoadScene(name);
        Frames(1);
    }

    cp::RecordingAudioBackend& audio() { return static_cast<cp::RecordingAudioBackend&>(engine.audio()); }
    cp::RecordingDeviceServices& device() { return static_cast<cp::RecordingDeviceServices&>(engine.device()); }
    int Count(const std::string& sound) const {
        return const_cast<OwnSceneFixture*>(this)->audio().CountPlayed(sound);
    }

    // A button's click, as its handlers hear it.
    static void Press(const cp::Handle<cp::Button>& button) {
        ASSERT_TRUE(button) << "no such button";
        button->onClick();
    }

    void Inject(cp::InputEvent::Type type, cp::Vec2 window) {
        cp::InputEvent e;
        e.type = type;
        e.finger = 1;
        e.pos = window;
        static_cast<cp::QueuedInputBackend&>(engine.input()).Inject(e);
    }
    cp::Vec2 WorldToWindow(cp::Vec2 world) {
        return cp::Viewport::Letterbox(engine.render().OutputSize()).WorldToWindow(*scene().MainCamera(), world);
    }
    // A finger on the world, a frame at a time.
    void Down(cp::Vec2 world) {
        Inject(cp::InputEvent::Type::FINGER_DOWN, WorldToWindow(world));
        Frames(1);
    }
    void Move(cp::Vec2 world) {
        Inject(cp::InputEvent::Type::FINGER_MOVE, WorldToWindow(world));
        Frames(1);
    }
    void Up(cp::Vec2 world) {
        Inject(cp::InputEvent::Type::FINGER_UP, WorldToWindow(world));
        Frames(1);
    }
    void Tap(cp::Vec2 world) {
        Down(world);
        Up(world);
    }
    // A finger on an overlay element's middle, once it has grown in.
    void TapOverlay(const cp::Object& element) {
        cp::Vec2 at = cp::Viewport::Letterbox(engine.render().OutputSize()).OverlayToWindow(cp::OverlayFrame::Of(element).Centre());
        Inject(cp::InputEvent::Type::FINGER_DOWN, at);
        Frames(1);
        Inject(cp::InputEvent::Type::FINGER_UP, at);
        Frames(1);
    }

    // Steps until `done` holds or `maxSeconds` of game time have passed; true when it held.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
        for (int i = 0; i < int(maxSeconds * 60); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    struct Counts {
        size_t objects, timers, routines, tweens;
        bool operator==(const Counts&) const = default;
    };
    Counts Measure() {
        return {scene().ObjectCount(), scene().scheduler().TimerCount(), scene().scheduler().RoutineCount(),
                scene().tweens().Count()};
    }

    int ResultLines(const std::string& sceneName) const {
        int n = 0;
        for (const std::string& l : logLines) n += l.rfind(sceneName + " => winner ", 0) == 0 ? 1 : 0;
        return n;
    }
};
