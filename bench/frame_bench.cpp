// One headless frame of a room-sized scene: 300 objects, 50 running tweens and 50 components that
// work every frame; and the same frame without them, for comparison.
#include <benchmark/benchmark.h>

#include "alloc_counter.hpp"
#include "bench_scene.hpp"

namespace {

void BM_HeadlessFrame(benchmark::State& state) {
    bool busy = state.range(0) != 0;
    bench::RoomScene scene(busy, busy);
    long before = bench::AllocationCount();
    for (auto _ : state) scene.world.Step(bench::FRAME);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["objects"] = static_cast<double>(scene.world.objectCount());
}
BENCHMARK(BM_HeadlessFrame)->ArgName("tweens+components")->Arg(1)->Arg(0);

}  // namespace
