#pragma once
#include <vector>

#include "platform/audio/Pcm.h"

namespace cp {

// How one named sound of the game is made, and how long it comes out: runs
// that make no sound still know each one's length (a test keeps the two in step).
struct SoundRecipe {
    const char* name;
    Pcm (*build)();
    int frames;  // at SoundSynth::kRate
};

// Every sound effect the game plays, those the menus need first.
const std::vector<SoundRecipe>& SoundRecipes();

}  // namespace cp
