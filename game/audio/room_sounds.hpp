// The named sounds of the room now loaded, as the sound manager sees them. The room root implements
// it over its `sounds` list; the sound manager searches it before its own list, so a room may
// override a name of the manager's.
#pragma once

#include <string_view>

#include "game/audio/audio_record_data.hpp"

namespace Game::Managers {

class IRoomSounds {
public:
    virtual ~IRoomSounds() = default;
    // The first record of that name in list order (compared exactly), or none.
    virtual const Data::AudioRecordData* GetSoundByName(std::string_view name) const = 0;
};

}  // namespace Game::Managers
