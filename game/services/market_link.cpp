/*
 * Both links grow from one base: the referral link is the store page link plus a suffix. A click
 * goes through Open, which checks the id before the service gets the link.
 */
#include "game/services/market_link.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "game/services/market_link_service.hpp"

std::string UIMarketLink::StorePageLink(std::string_view bundleId) {
    return "market://details?id=" + std::string(bundleId);
}

std::string UIMarketLink::ReferralLink(std::string_view bundleId, std::string_view utmSource) {
    return StorePageLink(bundleId) + "&referrer=utm_source%3D" + std::string(utmSource);
}

bool UIMarketLink::Open() {
    // An empty id would still give a link, just one that names no application.
    if (bundleId.empty()) {
        engine::Log::Error("UIMarketLink on '" + gameObject().name() + "' has no bundle id");
        return false;
    }
    return world().GetSystem<MarketLinkService>().Open(link());
}

void UIMarketLink::OnPointerClick(const engine::PointerEventData&) { Open(); }

ROOMLOCK_REGISTER_COMPONENT(UIMarketLink, [](auto& t) {
    t.Field("bundleId", &UIMarketLink::bundleId);
    t.Field("utmSource", &UIMarketLink::utmSource);
    t.Field("bundleIdIOS", &UIMarketLink::bundleIdIOS);
    t.Method("Open", &UIMarketLink::Open);
});
