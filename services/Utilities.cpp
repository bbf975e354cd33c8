/*
 * Hands the callback to the component's own timer, which skips an empty function.
 */
#include "services/Utilities.h"

namespace cp {

TimerId Utilities::DelayedCall(Component* behaviour, float delay, std::function<void()> onComplete) {
    return behaviour->Invoke(delay, [fn = std::move(onComplete)] {
        if (fn) fn();
    });
}

}  // namespace cp
