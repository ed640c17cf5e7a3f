/*
 * Passes a click, or a call to the registered Open method, on to the world's link service and
 * returns that service's answer.
 */
#include "game/ui/components/ui_external_link.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "game/services/market_link_service.hpp"

namespace Game::UI {

bool UIExternalLink::Open() {
    // Tested before the service is fetched, so an empty address never reaches it; the path in the
    // log tells which button lacks one.
    if (urlAndroid.empty()) {
        engine::Log::Error("UIExternalLink on '" + transform().GetPath() + "' has no address");
        return false;
    }
    return world().GetSystem<MarketLinkService>().Open(urlAndroid);
}

void UIExternalLink::OnPointerClick(const engine::PointerEventData&) { Open(); }

ROOMLOCK_REGISTER_COMPONENT(UIExternalLink, [](auto& t) {
    t.Field("urlAndroid", &UIExternalLink::urlAndroid);
    t.Field("urlIOS", &UIExternalLink::urlIOS);
    t.Method("Open", &UIExternalLink::Open);
});

}  // namespace Game::UI
