// The tween system alone: one step of 50 running tweens on 50 transforms in a 300-object scene.
#include <benchmark/benchmark.h>

#include "alloc_counter.hpp"
#include "bench_scene.hpp"
#include "engine/tween/tweens.hpp"

namespace {

using namespace engine;

void BM_TweenStep50(benchmark::State& state) {
    bench::RoomScene scene(/*tweens=*/true, /*perFrameComponents=*/false);
    TweenManager& tweens = scene.world.GetSystem<TweenManager>();
    long before = bench::AllocationCount();
    for (auto _ : state) tweens.Step(bench::FRAME, bench::FRAME);
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["tweens"] = tweens.activeCount();
}
BENCHMARK(BM_TweenStep50);

}  // namespace
