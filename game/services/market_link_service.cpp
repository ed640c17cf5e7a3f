/*
 * Turns a link into the address to open, passes it to the installed opener and reports failure to
 * the handler.
 */
#include "game/services/market_link_service.hpp"

#include <string>

#include "engine/core/log.hpp"

std::string MarketLinkService::Resolve(std::string_view link) const {
    if (!_webStorePage.empty() && link.starts_with(STORE_LINK_PREFIX))
        return _webStorePage + std::string(link.substr(STORE_LINK_PREFIX.size()));
    return std::string(link);
}

bool MarketLinkService::Open(std::string_view link) {
    const std::string resolved = Resolve(link);
    bool opened = false;
    if (!_opener)
        engine::Log::Warning("Link not opened (no link opener): '" + resolved.substr(0, 200) + "'");
    else
        opened = _opener->Open(resolved);
    // Reached both without an opener and after a refusal; the handler gets the resolved link.
    if (!opened && _onFailure) _onFailure(resolved);
    return opened;
}
