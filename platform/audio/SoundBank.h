#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/Pcm.h"

namespace cp {

// Every sound and music loop of the game, synthesised in memory when the bank is made.
class SoundBank {
public:
    SoundBank();

    static const std::vector<std::string>& Names();
    // Null when there is no sound of that name.
    const Pcm* Get(const std::string& name) const;

private:
    std::unordered_map<std::string, Pcm> sounds_;
};

}  // namespace cp
