#include "platform/core/Engine.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/core/Scene.h"

namespace cp {

Engine::Engine(SceneSetup setup) : sceneSetup_(std::move(setup)), scene_(NewScene("")) {}

// The scene goes first: its components still save and talk to the systems and backends while torn down.
Engine::~Engine() {
    scene_.reset();
    systems_.Clear();
}

std::unique_ptr<Scene> Engine::NewScene(const std::string& name) {
    auto scene = std::make_unique<Scene>(*this, name);
    if (sceneSetup_) sceneSetup_(*scene);
    return scene;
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
    scene_ = NewScene(name);
    builders_[name](*scene_);
}

void Engine::Tick(float realDeltaTime) {
    ticking_ = true;
    systems_.ForEach([this](EngineSystem& s) { s.BeforeFrame(*scene_); });
    scene_->Tick(realDeltaTime);
    ticking_ = false;
    if (!pendingScene_.empty()) SwitchScene(std::exchange(pendingScene_, std::string()));
}

}  // namespace cp
