// Instantiating a 300-object template (a busy room): the budget is well under 2 ms.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/assets/template.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace {

// The six fields are each of a different kind (number, string, colour, object reference, list,
// event binding), so instantiating an object exercises all of them. Tap is empty because it exists
// only as a method for the onTap binding to name.
class BenchItem : public Component {
public:
    float speed = 0;
    std::string label;
    Color tint;
    Weak<GameObject> target;
    std::vector<Vec2> path;
    EventBinding onTap;
    void Tap() {}
};

}  // namespace

// These strings are the keys and the method name that RoomJson writes, so a rename has to be made
// in both places.
ROOMLOCK_REGISTER_COMPONENT(BenchItem, [](auto& t) {
    t.Field("speed", &BenchItem::speed);
    t.Field("label", &BenchItem::label);
    t.Field("tint", &BenchItem::tint);
    t.Field("target", &BenchItem::target);
    t.Field("path", &BenchItem::path);
    t.Field("onTap", &BenchItem::onTap);
    t.Method("Tap", &BenchItem::Tap);
});

namespace {

// A root with 30 shelves of 9 items each: 301 objects, each with a component of six fields.
std::string RoomJson() {
    using nlohmann::json;
    // `target` is used twice, by the object reference and by the onTap call, so every object
    // carries two references.
    auto item = [](const std::string& name, const std::string& target) {
        json fields = {{"speed", 1.5},
                       {"label", name},
                       {"tint", "#ff8040"},
                       {"target", target},
                       {"path", {{0, 0}, {1, 1}, {2, 0}}},
                       {"onTap", {{{"target", target}, {"component", "BenchItem"}, {"method", "Tap"}}}}};
        return json{{"name", name},
                    {"transform", {{"position", {1, 2}}, {"rotation", 15}, {"scale", 0.5}}},
                    {"components", {{{"type", "BenchItem"}, {"fields", fields}}}},
                    {"children", json::array()}};
    };
    json room = item("Room", ".");
    for (int s = 0; s < 30; ++s) {
        std::string shelfName = "Shelf" + std::to_string(s);
        json shelf = item(shelfName, ".");
        // Item names repeat on every shelf (Item0 to Item8), while each item's target is its own
        // parent: the items of Shelf3 name "Shelf3".
        for (int i = 0; i < 9; ++i) shelf["children"].push_back(item("Item" + std::to_string(i), shelfName));
        room["children"].push_back(std::move(shelf));
    }
    return room.dump();
}

void BM_InstantiateRoom(benchmark::State& state) {
    World world;
    std::vector<std::string> errors;
    auto room = Template::Parse(world.GetSystem<AssetManager>(), "bench.json", RoomJson(), errors);
    // 1 room + 30 shelves + 30 * 9 items = 301; another count would make the timings incomparable,
    // so the run stops before the loop.
    if (!room || room->objectCount() != 301) {
        state.SkipWithError("the benchmark template did not parse");
        return;
    }
    std::vector<GameObject*> copies;
    for (auto _ : state) {
        copies.push_back(Instantiate(world, *room));
        // Copies are destroyed in batches of 32 with the clock stopped: destruction stays out of
        // the result, the pause is paid once per 32 iterations, and at most 32 * 301 = 9632
        // instantiated objects are alive at once.
        if (copies.size() == 32) {
            state.PauseTiming();
            for (GameObject* c : copies) world.DestroyImmediate(c);
            copies.clear();
            state.ResumeTiming();
        }
    }
    state.counters["objects"] = static_cast<double>(room->objectCount());
}
BENCHMARK(BM_InstantiateRoom)->Unit(benchmark::kMicrosecond);

void BM_ParseRoom(benchmark::State& state) {
    World world;
    AssetManager& assets = world.GetSystem<AssetManager>();
    // Built once, outside the loop, so that only parsing is timed.
    const std::string json = RoomJson();
    for (auto _ : state) {
        std::vector<std::string> errors;
        benchmark::DoNotOptimize(Template::Parse(assets, "bench.json", json, errors));
    }
}
BENCHMARK(BM_ParseRoom)->Unit(benchmark::kMicrosecond);

// A node with N children: parsing stays linear in N (it once rescanned the siblings at each child).
void BM_ParseSiblings(benchmark::State& state) {
    World world;
    AssetManager& assets = world.GetSystem<AssetManager>();
    std::string json = "{\"children\": [";
    // The separator goes before every child but the first, since JSON allows no trailing comma.
    for (int64_t i = 0; i < state.range(0); ++i) json += (i ? ", " : "") + std::string("{\"name\": \"Child\"}");
    json += "]}";
    for (auto _ : state) {
        std::vector<std::string> errors;
        benchmark::DoNotOptimize(Template::Parse(assets, "siblings.json", json, errors));
    }
    state.SetComplexityN(state.range(0));
}
// Runs N = 1000, 1024, 4096, 16384 and 64000; Complexity() fits a growth curve to the times, so a
// rescan of siblings would show as quadratic.
BENCHMARK(BM_ParseSiblings)->RangeMultiplier(4)->Range(1000, 64000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
