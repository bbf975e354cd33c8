#include "platform/audio/SoundBank.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/audio/SoundRecipes.h"

namespace cp {

SoundBank::SoundBank() {
    // The recipes are independent, so the cores share them; the music comes first
    // in the list, so the longest jobs start first.
    const std::vector<SoundRecipe>& recipes = SoundRecipes();
    std::vector<Pcm> built(recipes.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < recipes.size(); i = next++) built[i] = recipes[i].build();
    };
    unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1;
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < helpers; ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    for (size_t i = 0; i < recipes.size(); ++i) sounds_.emplace(recipes[i].name, std::move(built[i]));
}

const std::vector<std::string>& SoundBank::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const SoundRecipe& recipe : SoundRecipes()) out.emplace_back(recipe.name);
        return out;
    }();
    return names;
}

const Pcm* SoundBank::Get(const std::string& name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : &it->second;
}

}  // namespace cp
