#include <benchmark/benchmark.h>

#include "platform/audio/SoundBank.h"
#include "platform/audio/Songs.h"

// Start-up cost of every sound and both music loops; real time, since the bank
// builds on several threads.
static void BM_SoundBankBuildAll(benchmark::State& state) {
    for (auto _ : state) {
        cp::SoundBank bank;
        benchmark::DoNotOptimize(bank.Get("music"));
    }
}
BENCHMARK(BM_SoundBankBuildAll)->Unit(benchmark::kMillisecond)->UseRealTime();

// The longest single job, which bounds the bank however many cores there are.
static void BM_MenuSong(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(cp::MenuSong());
}
BENCHMARK(BM_MenuSong)->Unit(benchmark::kMillisecond);
