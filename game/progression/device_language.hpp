// The language the device is set to, which picks the interface language on the first start.
//
// A world system: the app fills it from PlatformServices::systemLanguage() before the game's
// templates are built (the managers read it as they are created). Left alone it reads Unknown,
// which starts the game in English.
#pragma once

#include "engine/platform/system_language.hpp"
#include "engine/scene/world.hpp"

namespace Game {

class DeviceLanguage : public engine::System {
public:
    explicit DeviceLanguage(engine::World&) {}

    engine::SystemLanguage language = engine::SystemLanguage::Unknown;
};

}  // namespace Game
