#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "platform/audio/MusicStream.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/SoundRecipes.h"

// Making every sound effect on all cores, as --export-sounds does; real time.
static void BM_SoundBankMakeAll(benchmark::State& state) {
    for (auto _ : state) {
        cp::SoundBank bank;
        bank.MakeAllInBackground(std::thread::hardware_concurrency());
        for (const cp::SoundRecipe& r : cp::SoundRecipes()) benchmark::DoNotOptimize(bank.Get(r.name));
    }
}
BENCHMARK(BM_SoundBankMakeAll)->Unit(benchmark::kMillisecond)->UseRealTime();

// The audio thread's cost of the music: one second of each loop rendered as it plays.
static void BM_MusicStreamSecond(benchmark::State& state, const char* song) {
    const cp::MusicSequencer& score = *cp::SoundBank::Music(song);
    cp::MusicStream stream(score);
    std::vector<float> buffer(2 * 1024);
    for (auto _ : state)
        for (int frames = 0; frames < 44100; frames += 1024) stream.Add(buffer.data(), 1024);
}
BENCHMARK_CAPTURE(BM_MusicStreamSecond, menu_music, "menu_music")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MusicStreamSecond, music, "music")->Unit(benchmark::kMillisecond);
