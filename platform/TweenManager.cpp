/*
 * Updating is a no-op that ignores both times.
 */
#include "platform/TweenManager.h"

namespace cp {

void TweenManager::Update(float, float) { (void)scene_; }

}  // namespace cp
