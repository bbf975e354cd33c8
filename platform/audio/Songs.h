#pragma once
#include "platform/audio/Pcm.h"

namespace cp {

// The two music loops, composed here note by note and rendered at start-up.
Pcm MenuSong();   // relaxed and bright, for the menus
Pcm RoundSong();  // quicker and busier, under the games

}  // namespace cp
