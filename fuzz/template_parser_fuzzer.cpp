// Any bytes as a template file: the parser answers with a template or with problem lines, in time
// and memory that grow with the input, never with a crash. The types of the layers it is built
// with (Transform, Camera) are registered, so their field values are read as well.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_manager.hpp"
#include "engine/assets/template.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"

namespace {

engine::AssetManager& Manager() {
    static engine::World* world = [] {
        engine::Log::SetStderr(false);
        auto* w = new engine::World();
        // Instanced templates ("template": "...") resolve against the test templates.
        w->GetSystem<engine::AssetManager>().SetRoot(ROOMLOCK_FUZZ_ASSETS);
        return w;
    }();
    return world->GetSystem<engine::AssetManager>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    auto parsed = engine::Template::Parse(Manager(), "templates/fuzzed.json", text, errors);
    if (!parsed && errors.empty()) __builtin_trap();  // a refusal always says why
    return 0;
}
