#pragma once

namespace cp {

class Object;

// The kill-score pulse of the fighting games: the holder swells to 1.1 over
// 0.2 s, stays there 0.5 s, and settles back to 1 over 0.2 s.
void PulseScoreHolder(Object* holder);

}  // namespace cp
