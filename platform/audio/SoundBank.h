#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/MusicSequencer.h"
#include "platform/audio/Pcm.h"

namespace cp {

// Every sound and music loop of the game, by name. A sound effect is
// synthesised in memory when first asked for, or ahead of that on background
// threads, the ones the menus need first; asking for one on its way waits for
// it, so what is heard never depends on how the threads ran. Music is kept as
// a score and rendered while it plays (MusicStream).
class SoundBank {
public:
    // Makes nothing until asked: a run that hears nothing makes no sound data.
    SoundBank();
    // Stops the helpers; each finishes the sound it is on.
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // Starts `helpers` threads making every effect not made yet, in the game's order.
    void MakeAllInBackground(unsigned helpers);

    static const std::vector<std::string>& Names();
    static bool Has(const std::string& name);
    static bool IsMusic(const std::string& name);
    // Seconds at pitch 1 (one pass of a music loop), without making the sound; 0 for an unknown name.
    static float Seconds(const std::string& name);

    // The effect of that name, made if need be; null for music and unknown names.
    const Pcm* Get(const std::string& name) const;
    // Whether the effect is made already (music never is: it is rendered as it plays).
    bool Ready(const std::string& name) const;
    // The whole sound as samples, one pass of a music loop rendered (for files and tests); empty when unknown.
    Pcm Render(const std::string& name) const;
    // The score of a music loop; null for effects and unknown names.
    static const MusicSequencer* Music(const std::string& name);

private:
    struct Effect {
        std::once_flag once;
        std::atomic<bool> made{false};
        Pcm pcm;
    };

    const Pcm& Make(size_t recipe) const;
    void Help();

    mutable std::vector<Effect> effects_;
    std::atomic<size_t> next_{0};
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> helpers_;
};

}  // namespace cp
