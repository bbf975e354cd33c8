#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/base/Random.h"

namespace cp {

class Utilities {
public:
    // Runs onComplete once, `delay` seconds of game time later, unless the component goes first.
    static TimerId DelayedCall(Component* behaviour, float delay, std::function<void()> onComplete);
    static bool RandomBolean(Random& random) { return random.Range(0, 2) == 1; }
};

}  // namespace cp
