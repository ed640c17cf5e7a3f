/*
 * Keeps one lazily loaded default font per style in static slots, which callers share.
 */
#include "engine/ui/font.hpp"

#include <optional>

#include "engine/core/log.hpp"

namespace engine {

namespace {

struct DefaultSlot {
    std::optional<std::string> path;  // overrides DefaultFontPath
    std::shared_ptr<Font> font;
    bool failed = false;
};

DefaultSlot& Slot(FontStyle style) {
    static DefaultSlot slots[2];
    return slots[style == FontStyle::Bold ? 1 : 0];
}

}  // namespace

void SetDefaultFontFile(FontStyle style, std::string path) {
    DefaultSlot& slot = Slot(style);
    slot.path = std::move(path);
    slot.font.reset();
    // Clearing the failure together with the font lets the new path be tried.
    slot.failed = false;
}

std::shared_ptr<Font> DefaultFont(FontStyle style) {
    DefaultSlot& slot = Slot(style);
    // A failed load is remembered, so later calls return null without reading the file or logging
    // again.
    if (slot.font || slot.failed) return slot.font;
    std::string path = slot.path ? *slot.path : DefaultFontPath(style);
    std::string error;
    slot.font = LoadFont(path, error);
    if (!slot.font) {
        slot.failed = true;
        Log::Error("The default font cannot be loaded: " + error);
    }
    return slot.font;
}

}  // namespace engine
