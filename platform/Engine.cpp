/*
 * Holds the current scene and the backends, and swaps scenes by registered name. Tick routes
 * input, steps the scene and then carries out a switch asked for meanwhile; outside a tick
 * LoadScene switches at once.
 */
#include "platform/Engine.h"

#include "platform/InputRouter.h"
#include "platform/Log.h"
#include "platform/NullRenderBackend.h"
#include "platform/QueuedInputBackend.h"
#include "platform/RecordingAudioBackend.h"
#include "platform/RecordingDeviceServices.h"
#include "platform/Scene.h"

namespace cp {

Engine::Engine()
    : inputRouter_(std::make_unique<InputRouter>(*this)),
      render_(std::make_unique<NullRenderBackend>()),
      audio_(std::make_unique<RecordingAudioBackend>()),
      input_(std::make_unique<QueuedInputBackend>()),
      device_(std::make_unique<RecordingDeviceServices>()),
      scene_(std::make_unique<Scene>(*this, "")) {}

// The scene goes first: its components still talk to the backends while torn down.
Engine::~Engine() { scene_.reset(); }

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

bool Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene " + name + " not found");
        return false;
    }
    // Switching inside a tick would destroy the scene whose code is still running, so the name
    // waits until the scene's tick is done. If several loads come in one tick the last one wins,
    // and true then means accepted, not yet loaded.
    if (ticking_)
        pendingScene_ = name;
    else
        SwitchScene(name);
    return true;
}

void Engine::SwitchScene(const std::string& name) {
    scene_.reset();  // the old scene's components save and let go first
    scene_ = std::make_unique<Scene>(*this, name);
    builders_[name](*scene_);
}

void Engine::Tick(float realDeltaTime) {
    ticking_ = true;
    inputRouter_->Route(*scene_);
    scene_->Tick(realDeltaTime);
    ticking_ = false;
    if (!pendingScene_.empty()) SwitchScene(std::exchange(pendingScene_, std::string()));
}

}  // namespace cp
