#pragma once
#include <vector>

#include "platform/audio/MusicSequencer.h"

namespace cp {

// The scores of the two music loops, composed here note by note.
MusicSequencer MenuSong();   // relaxed and bright, for the menus
MusicSequencer RoundSong();  // quicker and busier, under the games

// The loops by the names the game plays them under.
struct SongRecipe {
    const char* name;
    MusicSequencer (*score)();
};
const std::vector<SongRecipe>& SongRecipes();

}  // namespace cp
