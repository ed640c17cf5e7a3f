// A button that opens a web page: on click, urlAndroid through the world's MarketLinkService (the
// address every build of the game opens; urlIOS is kept for the other platform's builds). A button
// without an address logs an error and opens nothing.
#pragma once

#include <string>

#include "engine/input/pointer_handlers.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"

namespace Game::UI {

class UIExternalLink : public engine::Component, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    // Set in the template.
    std::string urlAndroid;
    std::string urlIOS;

    // True when the system took the link.
    bool Open();
    void OnPointerClick(const engine::PointerEventData& eventData) override;
};

}  // namespace Game::UI
