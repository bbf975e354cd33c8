#include <benchmark/benchmark.h>

void RegisterGameBenchmarks();
void RegisterBotRoundBenchmarks();

// Our own main: the per-game benchmarks can only be listed once the games have registered.
int main(int argc, char** argv) {
    RegisterGameBenchmarks();
    RegisterBotRoundBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
