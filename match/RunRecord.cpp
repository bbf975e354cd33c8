/*
 * Finds the engine's single record or adds one, so later calls share it.
 */
#include "match/RunRecord.h"

#include <memory>

#include "platform/core/Engine.h"

namespace cp {

RunRecord& RunRecord::Of(Engine& engine) {
    if (RunRecord* held = engine.FindSystem<RunRecord>()) return *held;
    return engine.AddSystem<RunRecord>(std::make_unique<RunRecord>());
}

}  // namespace cp
