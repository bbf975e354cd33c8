/*
 * Looks names up in one index over songs and effects and makes effect samples once, on demand.
 * Helpers and callers both go through Make, whose once-flag lets one thread build an effect while
 * others wanting it wait. Scores are built together at the first use of one.
 */
#include "platform/audio/SoundBank.h"

#include <unordered_map>

#include "platform/audio/Songs.h"
#include "platform/audio/SoundRecipes.h"
#include "platform/audio/SoundSynth.h"

namespace cp {

namespace {

struct Where {
    bool music;
    size_t index;
};

const std::unordered_map<std::string, Where>& Index() {
    static const std::unordered_map<std::string, Where> index = [] {
        std::unordered_map<std::string, Where> out;
        // Songs go in first, so an effect of the same name would replace the song.
        for (size_t i = 0; i < SongRecipes().size(); ++i) out[SongRecipes()[i].name] = {true, i};
        for (size_t i = 0; i < SoundRecipes().size(); ++i) out[SoundRecipes()[i].name] = {false, i};
        return out;
    }();
    return index;
}

const Where* Find(const std::string& name) {
    auto it = Index().find(name);
    return it == Index().end() ? nullptr : &it->second;
}

// The scores are plain data, made once when first wanted.
const std::vector<MusicSequencer>& Scores() {
    static const std::vector<MusicSequencer> scores = [] {
        std::vector<MusicSequencer> out;
        for (const SongRecipe& song : SongRecipes()) out.push_back(song.score());
        return out;
    }();
    return scores;
}

}  // namespace

// Sized once here: an Effect holds a once_flag and an atomic, so it can be neither copied nor
// moved and the vector must not grow.
SoundBank::SoundBank() : effects_(SoundRecipes().size()) {}

SoundBank::~SoundBank() {
    // Set before joining, or the helpers would first work through the rest of the effects.
    stopping_ = true;
    for (std::thread& t : helpers_) t.join();
}

void SoundBank::MakeAllInBackground(unsigned helpers) {
    for (unsigned t = 0; t < helpers; ++t) helpers_.emplace_back([this] { Help(); });
}

void SoundBank::Help() {
    // The atomic counter hands each index to one helper, so they share the list without a lock.
    for (size_t i = next_++; i < effects_.size() && !stopping_; i = next_++) Make(i);
}

const Pcm& SoundBank::Make(size_t recipe) const {
    Effect& e = effects_[recipe];
    // made is set after pcm is complete, so Ready cannot report a half-built effect. If build
    // throws, the flag stays open and the next call tries again.
    std::call_once(e.once, [&] {
        e.pcm = SoundRecipes()[recipe].build();
        e.made = true;
    });
    return e.pcm;
}

const std::vector<std::string>& SoundBank::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const SongRecipe& song : SongRecipes()) out.emplace_back(song.name);
        for (const SoundRecipe& recipe : SoundRecipes()) out.emplace_back(recipe.name);
        return out;
    }();
    return names;
}

bool SoundBank::Has(const std::string& name) { return Find(name) != nullptr; }

bool SoundBank::IsMusic(const std::string& name) {
    const Where* w = Find(name);
    return w && w->music;
}

float SoundBank::Seconds(const std::string& name) {
    const Where* w = Find(name);
    if (!w) return 0;
    if (w->music) return Scores()[w->index].Seconds();
    // Relies on the frame count in the recipe table, which must match what build returns.
    return float(SoundRecipes()[w->index].frames) / SoundSynth::kRate;
}

const Pcm* SoundBank::Get(const std::string& name) const {
    const Where* w = Find(name);
    return w && !w->music ? &Make(w->index) : nullptr;
}

bool SoundBank::Ready(const std::string& name) const {
    const Where* w = Find(name);
    return w && !w->music && effects_[w->index].made;
}

Pcm SoundBank::Render(const std::string& name) const {
    if (const MusicSequencer* score = Music(name)) return score->Render();
    const Pcm* pcm = Get(name);
    return pcm ? *pcm : Pcm{};
}

const MusicSequencer* SoundBank::Music(const std::string& name) {
    const Where* w = Find(name);
    return w && w->music ? &Scores()[w->index] : nullptr;
}

}  // namespace cp
