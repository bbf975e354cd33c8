#pragma once
#include <any>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/base/Handle.h"

namespace cp {

// Schedules calls for its owner component, after a delay or once a condition
// holds, on game time. A call dies with its owner (destroyed or switched off).
class DelayExecuter {
public:
    using Parameters = std::vector<std::any>;
    using Lambda = std::function<void(const Parameters&)>;

    struct InvokeId {
        RoutineId routine = 0;
        explicit operator bool() const { return routine != 0; }
    };

    explicit DelayExecuter(Component* owner) : mono_script(owner) {}

    InvokeId Execute(float DelayInSeconds, Lambda lambda, Parameters parameters = {});
    InvokeId ConditionExecute(std::function<bool()> condition, Lambda lambda, Parameters parameters = {});
    void StopExecute(InvokeId id);

    Handle<Component> mono_script;

private:
    static Routine AfterDelay(float seconds, Lambda lambda, Parameters parameters);
    static Routine WhenTrue(std::function<bool()> condition, Lambda lambda, Parameters parameters);
};

}  // namespace cp
