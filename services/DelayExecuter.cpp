/*
 * Wraps each call in a routine that runs on the owner component. The returned id is what
 * StopExecute needs to cancel it.
 */
#include "services/DelayExecuter.h"

namespace cp {

DelayExecuter::InvokeId DelayExecuter::Execute(float DelayInSeconds, Lambda lambda, Parameters parameters) {
    Component* owner = mono_script.Get();
    // Without an owner nothing is scheduled, the lambda is dropped and the id tests false.
    if (!owner) return {};
    return {owner->StartRoutine(AfterDelay(DelayInSeconds, std::move(lambda), std::move(parameters)))};
}

DelayExecuter::InvokeId DelayExecuter::ConditionExecute(std::function<bool()> condition, Lambda lambda,
                                                       Parameters parameters) {
    Component* owner = mono_script.Get();
    if (!owner) return {};
    return {owner->StartRoutine(WhenTrue(std::move(condition), std::move(lambda), std::move(parameters)))};
}

void DelayExecuter::StopExecute(InvokeId id) {
    // An empty id is ignored, so the result of a failed Execute can be passed here unchecked.
    if (Component* owner = mono_script.Get(); owner && id) owner->StopRoutine(id.routine);
}

// Arguments are taken by value so that the coroutine owns them through the wait, long after
// Execute has returned.
Routine DelayExecuter::AfterDelay(float seconds, Lambda lambda, Parameters parameters) {
    co_await WaitSeconds{seconds};
    if (lambda) lambda(parameters);
}

Routine DelayExecuter::WhenTrue(std::function<bool()> condition, Lambda lambda, Parameters parameters) {
    co_await WaitUntil{condition};
    if (lambda) lambda(parameters);
}

}  // namespace cp
