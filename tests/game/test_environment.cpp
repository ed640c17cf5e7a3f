// Every game test runs without a sound card: the null audio device, as headless runs use.
#include <gtest/gtest.h>

#include "engine/audio/audio_system.hpp"

namespace {

struct SilentAudio : ::testing::Environment {
    void SetUp() override {
        engine::AudioSettings settings;
        settings.backend = engine::AudioBackend::Null;
        engine::AudioSystem::SetDefaultSettings(settings);
    }
};

const auto* const SILENT_AUDIO = ::testing::AddGlobalTestEnvironment(new SilentAudio);

}  // namespace
