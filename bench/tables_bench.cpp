// What the game's tables add to the start: reading the six files of
// assets/tables and registering every class from their rows, as the game
// does before its first frame.
#include <benchmark/benchmark.h>

#include "app/assembly/game_classes.h"

namespace lk {
namespace {

void BM_ReadTables(benchmark::State& st) {
    for (auto _ : st) benchmark::DoNotOptimize(readGameTables(LATCHKEY_DEFAULT_ASSETS));
}
BENCHMARK(BM_ReadTables)->Unit(benchmark::kMillisecond);

void BM_ReadTablesAndRegisterClasses(benchmark::State& st) {
    for (auto _ : st) {
        const GameTables tables = readGameTables(LATCHKEY_DEFAULT_ASSETS);
        ClassRegistry registry;
        benchmark::DoNotOptimize(registerGameClasses(registry, tables));
    }
}
BENCHMARK(BM_ReadTablesAndRegisterClasses)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lk
