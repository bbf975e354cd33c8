#include "platform/core/Engine.h"

#include "platform/input/InputRouter.h"
#include "platform/base/Log.h"
#include "platform/draw/NullRenderBackend.h"
#include "platform/input/QueuedInputBackend.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/device/RecordingDeviceServices.h"
#include "platform/store/SaveStore.h"
#include "platform/store/Settings.h"
#include "platform/store/Storage.h"
#include "platform/core/Scene.h"

namespace cp {

Engine::Engine()
    : inputRouter_(std::make_unique<InputRouter>(*this)),
      render_(std::make_unique<NullRenderBackend>()),
      audio_(std::make_unique<RecordingAudioBackend>()),
      input_(std::make_unique<QueuedInputBackend>()),
      device_(std::make_unique<RecordingDeviceServices>()),
      scene_(std::make_unique<Scene>(*this, "")) {}

// The scene goes first: its components still save and talk to the backends while torn down.
Engine::~Engine() { scene_.reset(); }

void Engine::OpenStorage(const std::string& dir) {
    saveStore_.reset();
    settings_.reset();
    storage_ = std::make_unique<Storage>(dir);
    settings_ = std::make_unique<Settings>(*storage_);
    saveStore_ = std::make_unique<SaveStore>(*storage_);
}

Settings& Engine::settings() {
    if (!settings_) OpenStorage(Storage::DefaultDataDir());
    return *settings_;
}

SaveStore& Engine::saveStore() {
    if (!saveStore_) OpenStorage(Storage::DefaultDataDir());
    return *saveStore_;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

bool Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene " + name + " not found");
        return false;
    }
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
