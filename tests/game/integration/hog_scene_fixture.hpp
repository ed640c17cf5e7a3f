// The booted scene with the hidden-object mode at hand: the test placeholder picture (tests/data/
// hog_layout) found under the assets, Maya's record pointing at it (or at another location
// template), and a player's hands for the menu, the locations dialog, the gates and the picture.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "booted_scene_fixture.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/input/object_screen_point.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/hidden_objects/hog_controller.hpp"
#include "game/hidden_objects/hog_manager.hpp"
#include "game/core/events_manager.hpp"
#include "game/hidden_objects/hog_events.hpp"
#include "game/hidden_objects/hog_object.hpp"
#include "game/ui/components/ui_location_button.hpp"
#include "game/ui/dialogs/ui_hog_locations_dialog.hpp"

namespace scene_test {

using Game::HOG::HOGController;
using Game::HOG::HOGObject;
using Game::Managers::AudioManager;
using Game::Managers::HOGManager;
using Game::UI::UILocationButton;
using Game::UI::Dialogs::UIHogLocationsDialog;
using LocationType = Game::HOG::HOGLocationData::LocationType;

constexpr const char* HOG_SCREEN = "Screens/HogScreen/";
constexpr const char* PLACEHOLDER = "templates/hog/placeholder.json";

class HogScene : public BootedScene {
protected:
    void SetUp() override {
        BootedScene::SetUp();
        if (HasFatalFailure()) return;
        // The placeholder picture of the tests stands in for Maya's.
        auto& assets = world->GetSystem<engine::AssetManager>();
        std::vector<std::filesystem::path> roots = assets.generatedRoots();
        roots.push_back(std::filesystem::path(ROOMLOCK_TEST_DATA) / "hog_layout");
        assets.SetGeneratedRoots(roots);
        manager().GetDataByType(LocationType::Maya)->path = PLACEHOLDER;
    }

    HOGManager& manager() { return *HOGManager::Instance(); }
    HOGController* controller() { return manager().currentLocationController(); }
    engine::Text& TextAt(const std::string& path) { return *Gui(path).GetComponent<engine::Text>(); }

    void TapScreen(engine::Vec2 at) {
        auto& input = world->GetSystem<engine::InputSystem>();
        input.InjectPointerDown(at);
        Frames(1);
        input.InjectPointerUp(at);
        Frames(1);
    }
    void TapWorld(engine::Vec3 at) { TapScreen(engine::Camera::Main(*world)->WorldToScreenPoint(at).XY()); }
    // Taps an object where a finger would: the middle of its rectangle or of its 2D collider.
    void TapObject(const engine::GameObject& object) {
        engine::Vec2 at;
        ASSERT_TRUE(engine::ObjectScreenPoint(*world, object, at)) << object.name();
        TapScreen(at);
    }
    void TapRect(engine::GameObject& object) { TapObject(object); }

    // Sounds of that name playing now.
    int Playing(const std::string& name) {
        int n = 0;
        for (const auto& c : AudioManager::Instance()->soundControllers())
            n += c->GetState() == AudioManager::SoundController::State::Busy && c->GetName() == name;
        return n;
    }

    UIHogLocationsDialog& LocationsDialog() { return *Gui("Dialogs/HogLocationsDialog").GetComponent<UIHogLocationsDialog>(); }
    UILocationButton& Card(int index) { return *LocationsDialog().locationButtons().at(static_cast<size_t>(index)); }

    // From the menu to the closed gates over the placed location, through the locations dialog.
    void OpenMaya() {
        Tap("Screens/MenuScreen/HiddenObjectsButton");
        Seconds(0.5f);
        ASSERT_NE(ui().GetCurrentDialog(), nullptr);
        ASSERT_EQ(ui().GetCurrentDialog()->type, UIDialog::Type::HogLocations);
        ASSERT_EQ(LocationsDialog().locationButtons().size(), 4u);
        ASSERT_TRUE(Card(0).canPlay());
        TapRect(Card(0).gameObject());
        for (int i = 0; i < 3000 && !controller(); ++i) {
            Frames(1);
            if (!controller()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_NE(controller(), nullptr) << "the location did not load";
        Frames(2);
    }

    // Opens the gates and lets the countdown run out.
    void StartPlaying() {
        Tap("Gates");
        Seconds(4.0f);
        ASSERT_FALSE(controller()->paused());
    }

    void TapObject(HOGObject& object) { TapObject(object.gameObject()); }

    HOGObject* NextSought() {
        for (HOGObject* o : controller()->searchableObjects())
            if (!controller()->IsFound(*o)) return o;
        return nullptr;
    }

    // A point of the picture as far as can be from every findable object (and clear of the bars).
    engine::Vec3 Bare() {
        engine::Vec3 best{};
        float bestDistance = -1;
        for (float x = -4.5f; x <= 4.5f; x += 0.5f)
            for (float y = -6.0f; y <= 7.5f; y += 0.5f) {
                const engine::Vec3 at{x, y, 0};
                float nearest = 1e9f;
                for (const auto& object : controller()->objects)
                    if (object) nearest = std::min(nearest, (object->transform().position() - at).XY().Length());
                if (nearest > bestDistance) bestDistance = nearest, best = at;
            }
        return best;
    }
};

}  // namespace scene_test
