/*
 * Forwards a link to the installed opener and returns its answer, or refuses while none is set.
 */
#include "game/services/market_link_service.hpp"

#include <string>

#include "engine/core/log.hpp"

bool MarketLinkService::Open(std::string_view link) {
    if (!_opener) {
        engine::Log::Warning("Link not opened (no link opener): '" + std::string(link.substr(0, 200)) + "'");
        return false;
    }
    return _opener->Open(link);
}
