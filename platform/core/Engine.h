#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/device/DeviceServices.h"
#include "platform/input/InputBackend.h"
#include "platform/base/Random.h"
#include "platform/draw/RenderBackend.h"

namespace cp {

class Scene;
class Storage;
class Settings;
class SaveStore;
class InputRouter;

// What lives for the whole run: the backends, randomness and the current scene.
// Scenes are built by name and replaced between frames.
class Engine {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    // Starts with headless backends; a window swaps in real ones.
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Random& random() { return random_; }
    RenderBackend& render() { return *render_; }
    AudioBackend& audio() { return *audio_; }
    InputBackend& input() { return *input_; }
    DeviceServices& device() { return *device_; }
    // Hands each frame's input to the scene's controls before the scene runs.
    InputRouter& inputRouter() { return *inputRouter_; }
    void SetRender(std::unique_ptr<RenderBackend> b) { render_ = std::move(b); }
    void SetAudio(std::unique_ptr<AudioBackend> b) { audio_ = std::move(b); }
    void SetInput(std::unique_ptr<InputBackend> b) { input_ = std::move(b); }
    void SetDevice(std::unique_ptr<DeviceServices> b) { device_ = std::move(b); }

    Scene& scene() { return *scene_; }

    // The stored settings and save store, in `dir` (opened on first use in the
    // user's data folder when nobody chose one).
    void OpenStorage(const std::string& dir);
    Settings& settings();
    SaveStore& saveStore();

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

private:
    void SwitchScene(const std::string& name);

    Random random_;
    std::unique_ptr<InputRouter> inputRouter_;
    std::unique_ptr<RenderBackend> render_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<InputBackend> input_;
    std::unique_ptr<DeviceServices> device_;
    std::unique_ptr<Storage> storage_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<SaveStore> saveStore_;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> scene_;
    std::string pendingScene_;
    bool ticking_ = false;
    bool quitRequested_ = false;
    int exitCode_ = 0;
};

}  // namespace cp
