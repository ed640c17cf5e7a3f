// A named sound, as the templates list them: the sound manager's own list and every room's list.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_ref.hpp"
#include "engine/audio/audio_clip.hpp"

namespace Game::Data {

struct AudioRecordData {
    // The name the sound is requested by; compared exactly (case-sensitive).
    std::string name;
    engine::AssetRef<engine::AudioClip> clip;
    // true: stays bound when a room closes; false: its controller is released when a room closes.
    bool global = false;
};

}  // namespace Game::Data
