/*
 * Answers the audio calls from plain fields. PlaySound and StartLoop first ask HasSound, so a name
 * missing from a non-empty lengths map leaves no trace, while PlayMusic stores its name unchecked.
 */
#include "platform/audio/RecordingAudioBackend.h"

#include <algorithm>

namespace cp {

float RecordingAudioBackend::SoundLength(const std::string& name) const {
    // With no lengths listed each name counts as known, so a nominal half second is given instead
    // of 0.
    if (lengths.empty()) return 0.5f;
    auto it = lengths.find(name);
    return it == lengths.end() ? 0.0f : it->second;
}

bool RecordingAudioBackend::PlaySound(const std::string& name, float volume, float pitch) {
    if (!HasSound(name)) return false;
    if (keepPlayed) played.push_back({name, volume, pitch});
    return true;
}

void RecordingAudioBackend::PlayMusic(const std::string& name, float volume) {
    music = name;
    musicVolume = volume;
}

LoopId RecordingAudioBackend::StartLoop(const std::string& name, float volume, float pitch) {
    if (!HasSound(name)) return 0;
    // Ids count up from 1, leaving 0 to report a failed start.
    LoopId id = nextLoop_++;
    loops[id] = {name, volume, pitch};
    return id;
}

void RecordingAudioBackend::SetLoop(LoopId id, float volume, float pitch) {
    auto it = loops.find(id);
    if (it == loops.end()) return;
    it->second.volume = volume;
    it->second.pitch = pitch;
}

int RecordingAudioBackend::CountPlayed(const std::string& name) const {
    return int(std::count_if(played.begin(), played.end(), [&](const Played& p) { return p.name == name; }));
}

}  // namespace cp
