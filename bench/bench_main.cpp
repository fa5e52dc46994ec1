// The benchmark program: the fixed benchmarks register themselves; the
// per-puzzle ones are registered here, once every table exists.
#include <benchmark/benchmark.h>

void registerPuzzlePressBenchmarks();

int main(int argc, char** argv) {
    registerPuzzlePressBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
