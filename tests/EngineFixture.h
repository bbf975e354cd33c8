#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/StandardEngine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

// An engine with headless backends and a fresh scene, stepped at fixed frames.
class EngineFixture : public ::testing::Test {
protected:
    // Declared before the engine: components write into it while the scene is torn down.
    std::vector<std::string> journal;
    // Owns the test's own handlers and callbacks, which outlive the scene.
    cp::Alive listener;
    cp::StandardEngine engine;
    cp::Scene& scene() { return engine.scene(); }

    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine.Tick(dt);
    }
    void Seconds(float s, float dt = 1.0f / 60.0f) { Frames(int(s / dt + 0.5f), dt); }
};

// Writes each hook it receives into a shared journal.
class Recorder : public cp::Component {
public:
    std::vector<std::string>* journal = nullptr;
    std::string id = "r";

    void Note(const std::string& what) {
        if (journal) journal->push_back(id + "." + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};
