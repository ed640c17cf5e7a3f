// Keeps an object only on the platforms it is meant for: on creation the object deactivates itself
// when requiredPlatform is iOS; Any and Android stay (this game's builds run the Android flavour of
// the interface, the desktop included).
#pragma once

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"

namespace Game::UI {

class UIPlatformVisibility : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    enum class Platform : int {
        Any = 0,
        Android = 1,
        iOS = 2,
    };

    // The platform this build's interface is made for.
    static constexpr Platform CURRENT_PLATFORM = Platform::Android;

    Platform requiredPlatform = Platform::Any;

    static bool IsVisibleOn(Platform required, Platform current);

    void Awake() override;
};

}  // namespace Game::UI
