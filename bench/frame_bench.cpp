// One headless frame of a room-sized scene: 300 objects, 50 components that work every frame.
#include <benchmark/benchmark.h>

#include "engine/scene/world.hpp"

using namespace engine;

namespace {

struct Spinner : Component {
    float speed = 90;
    void Update() override {
        Vec3 e = transform().localEulerAngles();
        transform().SetLocalEulerAngles({0, 0, e.z + speed * world().time().deltaTime});
    }
};

struct Idle : Component {};

void BuildRoom(World& world) {
    for (int r = 0; r < 30; ++r) {
        GameObject& root = world.CreateObject("group" + std::to_string(r));
        root.AddComponent<Idle>();
        for (int c = 0; c < 9; ++c) {
            GameObject& child = world.CreateObject("item" + std::to_string(c), &root.transform());
            child.transform().SetLocalPosition({static_cast<float>(c) * 0.5f, static_cast<float>(r) * 0.3f, 0});
            if ((r * 9 + c) % 6 == 0) child.AddComponent<Spinner>();
        }
    }
}

void BM_HeadlessFrame(benchmark::State& state) {
    World world;
    BuildRoom(world);
    for (int i = 0; i < 10; ++i) world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.counters["objects"] = static_cast<double>(world.objectCount());
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessFrame);

}  // namespace
