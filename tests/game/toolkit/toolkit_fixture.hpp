// A world for the toolkit's pieces: the main camera at the screen's centre (1080x1920 pixels, 100
// to a world unit, so world (0, 0) is screen (540, 960)), the event bus, a sound manager on the null
// device whose sounds last long enough to be counted while they play, frames of 1/60 s, and pointer
// gestures injected through the input system as the window injects them.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/math.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/events_manager.hpp"

namespace toolkit_test {

using Game::Managers::AudioManager;
using Controller = AudioManager::SoundController;

constexpr float FRAME = 1.0f / 60.0f;

// Silence of `seconds`: the sound manager only needs a clip that plays that long.
inline std::shared_ptr<engine::AudioClip> SilentClip(double seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * 8000), 0.0f);
    std::string error;
    auto clip = engine::AudioClip::FromSamples("silence", samples, 1, 8000, error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

class ToolkitTest : public ::testing::Test {
protected:
    // Sounds the toolkit plays; each lasts five seconds so that every play keeps its own controller
    // (and can be counted) for the length of a test.
    static std::vector<std::string> SoundNames() {
        return {"UIMainTheme", "UIGameTheme", "Drag", "Rotate", "Tick", "KeyboardButton", "KeyboardRemove",
                "KeyboardSuccess", "KeyboardError", "KeyboardShow", "KeyboardHide"};
    }

    void SetUp() override {
        engine::GameObject& cameraObject = world.CreateObject("Main Camera");
        cameraObject.transform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<engine::Camera>();
        world.CreateObject("Events").AddComponent<Game::Managers::EventsManager>();

        auto clip = SilentClip(5.0);
        world.BeginConstruction();
        engine::GameObject& audioObject = world.CreateObject("AudioManager");
        audio = &audioObject.AddComponent<AudioManager>();
        audio->initialSourcesCount = 4;
        for (const std::string& name : SoundNames()) audio->sounds.push_back({name, clip, true});
        world.EndConstruction(&audioObject);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(FRAME);
    }
    // Whole frames covering `seconds`.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0f))); }

    engine::Vec2 ScreenOf(engine::Vec3 worldPoint) const { return camera->WorldToScreenPoint(worldPoint).XY(); }
    engine::Vec2 ScreenOf(engine::Vec2 worldPoint) const { return ScreenOf(engine::Vec3{worldPoint, 0}); }

    engine::InputSystem& input() { return world.GetSystem<engine::InputSystem>(); }
    // Each call is one frame, as a finger reports once per frame.
    void Press(engine::Vec2 worldPoint) {
        input().InjectPointerDown(ScreenOf(worldPoint));
        Frames(1);
    }
    void MoveTo(engine::Vec2 worldPoint) {
        input().InjectPointerMove(ScreenOf(worldPoint));
        Frames(1);
    }
    void Release(engine::Vec2 worldPoint) {
        input().InjectPointerUp(ScreenOf(worldPoint));
        Frames(1);
    }
    void Tap(engine::Vec2 worldPoint) {
        Press(worldPoint);
        Release(worldPoint);
    }
    // Press at `from`, move there in `steps` equal moves, release there.
    void DragBy(engine::Vec2 from, engine::Vec2 offset, int steps = 10) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + offset * (static_cast<float>(i) / static_cast<float>(steps)));
        Release(from + offset);
    }

    // The plays of `name` still sounding (each play holds its own controller).
    std::vector<Controller*> Plays(std::string_view name) const {
        std::vector<Controller*> out;
        for (const auto& controller : audio->soundControllers())
            if (controller->GetState() == Controller::State::Busy && controller->GetName() == name &&
                controller->source() && controller->source()->isPlaying())
                out.push_back(controller.get());
        return out;
    }
    int Playing(std::string_view name) const { return static_cast<int>(Plays(name).size()); }

    engine::World world;
    engine::Camera* camera = nullptr;
    AudioManager* audio = nullptr;
};

}  // namespace toolkit_test
