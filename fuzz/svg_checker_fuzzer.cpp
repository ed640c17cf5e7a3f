// Any bytes as an SVG sprite: the checker's findings and the root element's size and settings are
// read without a crash, and a size read is always one the loader accepts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/svg_info.hpp"
#include "engine/render/svg_validator.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const engine::SvgFinding& finding : engine::ValidateSvg(text)) (void)finding.ToString();
    engine::SvgInfo info;
    std::string error;
    if (engine::ReadSvgInfo(text, info, error)) {
        if (info.width > engine::MAX_SPRITE_SIDE || info.height > engine::MAX_SPRITE_SIDE) __builtin_trap();
        if (info.width < 0 || info.height < 0) __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();
    }
    return 0;
}
