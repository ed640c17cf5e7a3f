// A world on the null audio device with a sound manager built the way its template builds it, a
// stand-in room with its own sound list, and frames of 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/audio/audio_test_support.hpp"
#include "engine/scene/world.hpp"
#include "game/audio/audio_manager.hpp"

namespace audio_manager_test {

using Game::Data::AudioRecordData;
using Game::Managers::AudioManager;
using Controller = AudioManager::SoundController;

constexpr float FRAME = 1.0f / 60.0f;

// A room root as the sound manager sees it: a component with its own named sounds.
struct FakeRoom : engine::Component, Game::Managers::IRoomSounds {
    std::vector<AudioRecordData> sounds;
    const AudioRecordData* GetSoundByName(std::string_view name) const override {
        for (const auto& record : sounds)
            if (record.name == name) return &record;
        return nullptr;
    }
};

inline std::shared_ptr<engine::AudioClip> Clip(double seconds, double hz = 440) {
    return audio_test::SineClip(hz, seconds);
}

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AudioSettings settings;
        settings.backend = engine::AudioBackend::Null;
        world.GetSystem<engine::AudioSystem>().Configure(settings);
        mainTheme = Clip(2.0, 220);
        gameTheme = Clip(2.0, 330);
        click = Clip(0.1, 880);
        loop = Clip(0.5, 550);
        drag = Clip(0.3, 660);
    }

    // The manager's usual list: the two themes (global), a click, a loop and a drag sound.
    std::vector<AudioRecordData> DefaultSounds(bool themesGlobal = true) const {
        return {
            {"UIMainTheme", mainTheme, themesGlobal},
            {"UIGameTheme", gameTheme, themesGlobal},
            {"Click", click, false},
            {"Loop", loop, false},
            {"Drag", drag, false},
        };
    }

    AudioManager& MakeManager(int sourcesCount = 3) { return MakeManager(sourcesCount, DefaultSounds()); }
    AudioManager& MakeManager(int sourcesCount, std::vector<AudioRecordData> list) {
        world.BeginConstruction();
        engine::GameObject& go = world.CreateObject("AudioManager");
        auto& manager = go.AddComponent<AudioManager>();
        manager.initialSourcesCount = sourcesCount;
        manager.sounds = std::move(list);
        world.EndConstruction(&go);
        return manager;
    }

    FakeRoom& MakeRoom(std::vector<AudioRecordData> list) {
        auto& room = world.CreateObject("Level001").AddComponent<FakeRoom>();
        room.sounds = std::move(list);
        return room;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(FRAME);
    }

    static engine::AudioSource& SourceOf(Controller* controller) {
        EXPECT_NE(controller, nullptr);
        EXPECT_NE(controller->source(), nullptr);
        return *controller->source();
    }

    engine::World world;
    std::shared_ptr<engine::AudioClip> mainTheme, gameTheme, click, loop, drag;
};

}  // namespace audio_manager_test
