/*
 * Computes the drag threshold once, in Awake, and writes it into the world's event system; a later
 * change of dpi is not followed.
 */
#include "game/core/drag_treshold_fixer.hpp"

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/input/event_system.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"

namespace Game {

ROOMLOCK_REGISTER_COMPONENT(DragTresholdFixer, [](auto& t) {
    t.Field("designDpi", &DragTresholdFixer::designDpi);
    t.Field("designTreshold", &DragTresholdFixer::designTreshold);
});

int DragTresholdFixer::ThresholdFor(float dpi, float designDpi, int designTreshold) {
    // With the defaults a 160-dpi screen gets 160 / 300 * 15 = 8 pixels.
    return engine::RoundToInt(dpi / designDpi * static_cast<float>(designTreshold));
}

void DragTresholdFixer::Awake() {
    // Written as a negation so that NaN is refused along with 0 and negative values, before
    // anything divides by it.
    if (!(designDpi > 0)) {
        engine::Log::Error("DragTresholdFixer: designDpi must be above 0; the drag threshold is left alone");
        return;
    }
    const float dpi = world().GetSystem<engine::Screen>().dpi;
    world().GetSystem<engine::EventSystem>().dragThreshold = ThresholdFor(dpi, designDpi, designTreshold);
}

}  // namespace Game
