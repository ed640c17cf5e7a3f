/*
 * Applies the platform rule once, at creation; the rule itself takes both platforms as arguments,
 * so it can be asked about another pair.
 */
#include "game/ui/components/ui_platform_visibility.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"

namespace Game::UI {

bool UIPlatformVisibility::IsVisibleOn(Platform required, Platform current) {
    // Any is a wildcard only as the requirement: Any on iOS passes, Android on Any does not.
    return required == Platform::Any || required == current;
}

void UIPlatformVisibility::Awake() {
    // A match changes nothing, so this never activates an object.
    if (!IsVisibleOn(requiredPlatform, CURRENT_PLATFORM)) gameObject().SetActive(false);
}

ROOMLOCK_REGISTER_ENUM(UIPlatformVisibility::Platform, [](auto& e) {
    e.Value("Any", UIPlatformVisibility::Platform::Any);
    e.Value("Android", UIPlatformVisibility::Platform::Android);
    e.Value("iOS", UIPlatformVisibility::Platform::iOS);
});

ROOMLOCK_REGISTER_COMPONENT(UIPlatformVisibility, [](auto& t) { t.Field("requiredPlatform", &UIPlatformVisibility::requiredPlatform); });

}  // namespace Game::UI
