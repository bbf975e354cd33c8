/*
 * Looks the switches up in the engine first, so a second call never resets them to on.
 */
#include "match/SoundSwitches.h"

#include <memory>

#include "platform/core/Engine.h"

namespace cp {

SoundSwitches& SoundSwitches::Of(Engine& engine) {
    if (SoundSwitches* held = engine.FindSystem<SoundSwitches>()) return *held;
    return engine.AddSystem<SoundSwitches>(std::make_unique<SoundSwitches>());
}

}  // namespace cp
