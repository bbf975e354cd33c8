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

// The main scene of MatchFixture, started by each test once it has set its
// options, with three stand-in games and the player's fingers on the overlay.
class MainOverlayFixture : public MatchFixture {
protected:
    MainOverlayFixture() : MatchFixture(false) { games = {cp::GAME_NAME::PONG, cp::GAME_NAME::HOCKEY_4, cp::GAME_NAME::SOCCER}; }

    // Tests set options first, then start.
    void Start() {
        MatchFixture::Start();
        Frames(1);
    }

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
    cp::RecordingDeviceServices& device() { return static_cast<cp::RecordingDeviceServices&>(engine.device()); }
    cp::Settings& settings() { return engine.settings(); }
};
