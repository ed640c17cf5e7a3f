// Scales the pointer's drag threshold with the screen density, so a drag starts after the same
// distance under the finger on every screen: on creation the event system's dragThreshold becomes
// dpi / designDpi * designTreshold pixels, rounded to the nearest whole pixel (halves to even).
// With the defaults a 300-dpi screen gets 15 pixels and a 440-dpi one 22.
#pragma once

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"

namespace Game {

class DragTresholdFixer : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    // The density the threshold was tuned on, and the threshold there (pixels); set in the template.
    float designDpi = 300;
    int designTreshold = 15;

    void Awake() override;

    static int ThresholdFor(float dpi, float designDpi, int designTreshold);
};

}  // namespace Game
