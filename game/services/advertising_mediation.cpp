/*
 * Latches the started flag, so that repeated calls neither change state nor log again.
 */
#include "game/services/advertising_mediation.hpp"

#include "engine/core/log.hpp"

namespace Game::Services {

void AdvertisingMediation::Initialize() {
    if (_initialized) return;
    _initialized = true;
    engine::Log::Info("Advertising started");
}

}  // namespace Game::Services
