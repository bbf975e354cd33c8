#pragma once
#include <vector>

#include "platform/audio/Pcm.h"

namespace cp {

// How one named sound of the game is made.
struct SoundRecipe {
    const char* name;
    Pcm (*build)();
};

// Every sound the game plays, in a fixed order.
const std::vector<SoundRecipe>& SoundRecipes();

}  // namespace cp
