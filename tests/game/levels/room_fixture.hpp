// A shipped room played in the booted scene with a player's hands: the progress store prepared so
// that the menu's Continue opens the wanted level, a tutorial overlay that notes every state asked
// for, taps and drags on room objects through the input system, and looks at the loaded room.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/component.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/hints/hints_controller.hpp"
#include "game/managers/game_manager.hpp"
#include "game/progression/level_data.hpp"
#include "game/ui/i_tutorial_controller.hpp"
#include "../integration/booted_scene_fixture.hpp"

namespace room_test {

using Game::LevelController;
using Game::Managers::GameManager;

// The tutorial overlay as the rooms see it: the states they asked for, in order, and the one on
// screen now (empty once hidden).
class NotedTutorial : public engine::Component, public Game::UI::ITutorialController {
public:
    void ShowState(const std::string& state) override {
        shown.push_back(state);
        current = state;
    }
    void HideState() override { current.clear(); }
    bool Shown(const std::string& state) const { return std::find(shown.begin(), shown.end(), state) != shown.end(); }
    std::vector<std::string> shown;
    std::string current;
};

class RoomTest : public scene_test::BootedScene {
protected:
    // The level the test plays; levels before it are stored completed.
    virtual int Level() const = 0;

    void SetUp() override {
        {
            engine::PreferenceStore store;
            store.Open(folder.path());
            for (int id = 1; id < Level(); ++id) store.SetInt(Game::Data::LevelData::StateKey(id), 2);
            store.SetInt(Game::Data::LevelData::StateKey(Level()), 1);
            store.Flush();
        }
        BootedScene::SetUp();
        tutorial = &world->CreateObject("NotedTutorial").AddComponent<NotedTutorial>();
        ui().SetTutorialController(tutorial);
        Tap("Screens/MenuScreen/ContinueButton");
        Seconds(3.0f);  // gates close, the room loads, the gates open
        ASSERT_NE(room(), nullptr) << "level " << Level() << " did not load";
    }

    LevelController* room() { return GameManager::Instance()->GetCurrentLevelController(); }

    // An object of the room by its path below the room's root; fails the test when absent.
    engine::GameObject& Room(const std::string& path) {
        engine::Transform* found = room() ? room()->transform().Find(path) : nullptr;
        if (!found) {
            ADD_FAILURE() << "no room object " << path;
            return room()->gameObject();
        }
        return found->gameObject();
    }
    template <class T>
    T& RoomComponent(const std::string& path) {
        T* component = Room(path).template GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }

    engine::Camera& camera() { return *engine::Camera::Main(*world); }
    engine::Vec2 ScreenOf(engine::Vec2 worldPoint) { return camera().WorldToScreenPoint({worldPoint, 0}).XY(); }
    // The middle of the object's collider (its position without one), in the world.
    engine::Vec2 PointOf(const std::string& path) {
        engine::GameObject& object = Room(path);
        if (auto* collider = object.GetComponent<engine::Collider2D>()) return collider->bounds().Center();
        return object.transform().position().XY();
    }

    engine::InputSystem& input() { return world->GetSystem<engine::InputSystem>(); }
    void PressAt(engine::Vec2 worldPoint) {
        input().InjectPointerDown(ScreenOf(worldPoint));
        Frames(1);
    }
    void MoveTo(engine::Vec2 worldPoint) {
        input().InjectPointerMove(ScreenOf(worldPoint));
        Frames(1);
    }
    void ReleaseAt(engine::Vec2 worldPoint) {
        input().InjectPointerUp(ScreenOf(worldPoint));
        Frames(1);
    }
    void TapRoom(const std::string& path) {
        const engine::Vec2 at = PointOf(path);
        PressAt(at);
        ReleaseAt(at);
    }
    // Press at `from`, move by `offset` in `steps` moves (one a frame), hold or release there.
    void DragFrom(engine::Vec2 from, engine::Vec2 offset, int steps = 12, bool release = true) {
        PressAt(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + offset * (static_cast<float>(i) / static_cast<float>(steps)));
        if (release) ReleaseAt(from + offset);
    }

    // Plays of `name` that are sounding now.
    int Playing(const std::string& name) {
        int count = 0;
        for (const auto& controller : Game::Managers::AudioManager::Instance()->soundControllers())
            if (controller->GetState() == Game::Managers::AudioManager::SoundController::State::Busy &&
                controller->GetName() == name)
                ++count;
        return count;
    }

    // The names of the room's hints in the order the hint button offers them.
    std::vector<std::string> HintOrder() {
        std::vector<std::string> order;
        if (auto* registry = Room("Hints").template GetComponent<Game::Hints::HintsController>())
            for (const auto& adapter : registry->hints())
                order.push_back(adapter.Get() ? adapter->gameObject().name() : "(gone)");
        return order;
    }

    int StateOf(int level) {
        return world->GetSystem<engine::Preferences>().GetInt(Game::Data::LevelData::StateKey(level), -1);
    }

    NotedTutorial* tutorial = nullptr;
};

}  // namespace room_test
