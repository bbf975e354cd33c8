#pragma once
#include "platform/base/Random.h"

namespace cp {

// A delayed call is a DelayExecuter's.
class Utilities {
public:
    static bool RandomBolean(Random& random) { return random.Range(0, 2) == 1; }
};

}  // namespace cp
