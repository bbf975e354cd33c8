/*
 * Puts an engine together from its default parts. The base class receives the function that sets
 * up a scene, while the constructor body installs the engine's own parts, backends first and
 * systems after.
 */
#include "platform/engine/StandardEngine.h"

#include <memory>

#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Scene.h"
#include "platform/device/RecordingDeviceServices.h"
#include "platform/draw/NullRenderBackend.h"
#include "platform/engine/EngineStorage.h"
#include "platform/input/InputRouter.h"
#include "platform/input/QueuedInputBackend.h"
#include "platform/overlay/SeatControls.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenManager.h"

namespace cp {

namespace {

// Physics steps before the tweens' frame pass, as the scene's hooks expect.
void AddSceneSystems(Scene& scene) {
    // Each system is built for the scene it joins, so scenes share neither physics nor tweens.
    scene.AddSystem<PhysicsWorld>(std::make_unique<PhysicsWorld>(scene));
    scene.AddSystem<TweenManager>(std::make_unique<TweenManager>(scene));
}

}  // namespace

StandardEngine::StandardEngine() : Engine(AddSceneSystems) {
    SetRender(std::make_shared<NullRenderBackend>());
    SetAudio(std::make_shared<RecordingAudioBackend>());
    SetInput(std::make_shared<QueuedInputBackend>());
    SetDevice(std::make_shared<RecordingDeviceServices>());
    AddSystem<SeatControls>(std::make_unique<SeatControls>());
    // The router receives this engine during construction, with the backends and seat controls
    // already set.
    AddSystem<InputRouter>(std::make_unique<InputRouter>(*this));
    // Registered under its interface type; no storage is opened until Open or the first access.
    AddSystem<StoredData>(std::make_unique<EngineStorage>());
}

}  // namespace cp
