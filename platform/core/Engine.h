#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/base/Random.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/StoredData.h"
#include "platform/core/SystemSet.h"

namespace cp {

class Scene;
class RenderBackend;
class AudioBackend;
class InputBackend;
class DeviceServices;
class InputRouter;

// What lives for the whole run: the backends, randomness, the engine's systems
// and the current scene. Scenes are built by name and replaced between frames.
// The engine names its backends and services only; the layer above core makes
// them (see StandardEngine), so they are held type-erased.
class Engine {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    // Gives every new scene its systems before it is built.
    using SceneSetup = std::function<void(Scene&)>;

    virtual ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Random& random() { return random_; }
    RenderBackend& render() { return *render_; }
    AudioBackend& audio() { return *audio_; }
    InputBackend& input() { return *input_; }
    DeviceServices& device() { return *device_; }
    void SetRender(std::shared_ptr<RenderBackend> b) { render_ = std::move(b); }
    void SetAudio(std::shared_ptr<AudioBackend> b) { audio_ = std::move(b); }
    void SetInput(std::shared_ptr<InputBackend> b) { input_ = std::move(b); }
    void SetDevice(std::shared_ptr<DeviceServices> b) { device_ = std::move(b); }

    // Filed under T; BeforeFrame runs in the order added.
    template <class T, class Made>
    T& AddSystem(std::unique_ptr<Made> system) {
        return systems_.Add<T>(std::move(system));
    }
    template <class T>
    T& System() const {
        return systems_.Get<T>("engine system");
    }
    // Hands each frame's input to the scene's controls before the scene runs.
    InputRouter& inputRouter() { return System<InputRouter>(); }

    Scene& scene() { return *scene_; }

    // The stored settings and save store, in `dir` (opened on first use in the
    // user's data folder when nobody chose one).
    void OpenStorage(const std::string& dir) { System<StoredData>().Open(dir); }
    Settings& settings() { return System<StoredData>().settings(); }
    SaveStore& saveStore() { return System<StoredData>().saveStore(); }

    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return builders_.count(name) > 0; }
    // Replaces the current scene once the frame in progress has ended (at once between frames).
    bool LoadScene(const std::string& name);

    // One frame of real time.
    void Tick(float realDeltaTime);

    void Quit(int exitCode = 0) {
        quitRequested_ = true;
        exitCode_ = exitCode;
    }
    bool QuitRequested() const { return quitRequested_; }
    int ExitCode() const { return exitCode_; }

protected:
    // Starts with an empty scene set up by `setup`; the maker then gives the
    // backends and systems before the first frame.
    explicit Engine(SceneSetup setup);

private:
    void SwitchScene(const std::string& name);
    std::unique_ptr<Scene> NewScene(const std::string& name);

    Random random_;
    std::shared_ptr<RenderBackend> render_;
    std::shared_ptr<AudioBackend> audio_;
    std::shared_ptr<InputBackend> input_;
    std::shared_ptr<DeviceServices> device_;
    SystemSet<EngineSystem> systems_;
    SceneSetup sceneSetup_;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> scene_;
    std::string pendingScene_;
    bool ticking_ = false;
    bool quitRequested_ = false;
    int exitCode_ = 0;
};

}  // namespace cp
