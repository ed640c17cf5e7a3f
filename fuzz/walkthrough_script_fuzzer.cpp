// Any bytes as a walkthrough script: parsing gives steps or one "<file>:<line>: <problem>" line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/walkthrough_script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    app::ParsedWalkScript parsed = app::ParseWalkScript(text, "fuzzed.walk");
    if (!parsed.error.empty()) {
        if (!parsed.script.steps.empty()) __builtin_trap();  // a broken script runs nothing
        if (parsed.error.rfind("fuzzed.walk:", 0) != 0) __builtin_trap();
        return 0;
    }
    for (const app::WalkStep& step : parsed.script.steps) {
        if (!(step.seconds >= 0) || step.seconds > app::WALK_MAX_SECONDS) __builtin_trap();
        if (step.line < 1) __builtin_trap();
    }
    return 0;
}
