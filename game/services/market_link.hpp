// A promotional button that opens another application's store page with a referral tag, and the
// store links of this game:
//
//   store page     market://details?id={bundleId}
//   referral link  market://details?id={bundleId}&referrer=utm_source%3D{utmSource}
//
// `utmSource` is written into the link as configured (the template escapes it already). A click
// opens the referral link through the world's MarketLinkService; a button without a bundle id logs
// an error and opens nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/input/pointer_handlers.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"

class UIMarketLink : public engine::Component, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    // This game's own id in the store.
    static constexpr const char* STORE_ID = "com.quenlow.brimvault2";
    // The store's web page for an id, opened on desktop where there is no store app (a setting;
    // the query "id=...&referrer=..." follows).
    static constexpr const char* WEB_STORE_PAGE = "https://roomlock.example/store/details?";

    // Template fields.
    std::string bundleId;     // the advertised application
    std::string utmSource;    // the referral source tag
    std::string bundleIdIOS;  // the other platform's id; not used here

    static std::string StorePageLink(std::string_view bundleId);
    static std::string ReferralLink(std::string_view bundleId, std::string_view utmSource);

    std::string link() const { return ReferralLink(bundleId, utmSource); }
    // Opens link(); true when the system took it.
    bool Open();
    void OnPointerClick(const engine::PointerEventData& eventData) override;
};
