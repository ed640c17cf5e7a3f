// Cost of one frame of tweens: 50 running tweens on 50 transforms in a 300-object scene.
// The "allocs" counter is heap allocations per frame (operator new is counted in this program).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/scene/world.hpp"
#include "engine/tween/tweens.hpp"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Plain malloc/free underneath; the compiler cannot see that both sides match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace engine;

constexpr float FRAME = 1.0f / 60.0f;

// 50 roots with 5 children each; every root gets an endless tween so the count stays at 50.
struct Scene {
    World world;
    std::vector<Transform*> roots;

    explicit Scene(bool withTweens) {
        for (int i = 0; i < 50; ++i) {
            GameObject& root = world.CreateObject("root");
            root.transform().SetPosition({static_cast<float>(i), 0, 0});
            for (int k = 0; k < 5; ++k) world.CreateObject("child", &root.transform());
            roots.push_back(&root.transform());
        }
        if (!withTweens) return;
        for (size_t i = 0; i < roots.size(); ++i) {
            Transform& t = *roots[i];
            switch (i % 4) {
                case 0: tween::Move(t, t.position() + Vec3{0, 2, 0}, 1.0f).WithLoops(-1, LoopStyle::PingPong); break;
                case 1: tween::TurnZ(t, 360, 2.0f).WithEasing(Easing::Linear).WithLoops(-1); break;
                case 2: tween::Scale(t, 1.5f, 0.5f).WithEasing(Easing::SineInOut).WithLoops(-1, LoopStyle::PingPong); break;
                default: tween::MoveAxis(t, tween::Axis::Y, 3, 0.75f).WithEasing(Easing::BackOut).WithLoops(-1, LoopStyle::PingPong); break;
            }
        }
        world.Step(FRAME);  // every tween has started
    }
};

void Report(benchmark::State& state, long allocations) {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// The tween system alone: one TweenManager step per iteration.
void BM_TweenStep50(benchmark::State& state) {
    Scene scene(true);
    TweenManager& tweens = scene.world.GetSystem<TweenManager>();
    long before = g_allocations.load();
    for (auto _ : state) tweens.Step(FRAME, FRAME);
    Report(state, g_allocations.load() - before);
    state.counters["tweens"] = tweens.activeCount();
}
BENCHMARK(BM_TweenStep50);

// A whole world frame with the 50 tweens, and the same frame without them for comparison.
void BM_WorldFrame(benchmark::State& state) {
    Scene scene(state.range(0) != 0);
    long before = g_allocations.load();
    for (auto _ : state) scene.world.Step(FRAME);
    Report(state, g_allocations.load() - before);
}
BENCHMARK(BM_WorldFrame)->Arg(1)->ArgName("tweens");
BENCHMARK(BM_WorldFrame)->Arg(0)->ArgName("tweens");

}  // namespace
