// The interface world of ui_fixture.hpp plus what the menu reads: the level flow (GameManager) with
// a list of levels in given states, a recorder of LoadLevelEvent, and a recording link opener.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../ui/ui_fixture.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/assets/template.hpp"
#include "engine/platform/link_opener_recording.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/managers/game_manager.hpp"
#include "game/progression/level_data.hpp"
#include "game/progression/level_events.hpp"
#include "game/services/market_link_service.hpp"
#include "game/ui/screens/menu_level_flow.hpp"

namespace menu_test {

using Game::Data::LevelData;
using Game::Managers::GameManager;
using Game::UI::MenuLevelFlow;
using Game::UI::Dialogs::UIDialog;
using Game::UI::Screens::UIScreen;
using State = LevelData::State;

constexpr const char* ROOM = "menu/room.json";
constexpr const char* CORRIDOR = "templates/corridors/corridor.json";

// Keeps every LoadLevelEvent the bus carries: the level's id and the skip flag.
struct LoadLevelRecorder : engine::Component {
    struct Heard {
        int levelId;
        bool skip;
        bool operator==(const Heard&) const = default;
    };
    std::vector<Heard> heard;
    void OnLoadLevel(MenuLevelFlow::LoadLevelEvent& e) { heard.push_back({e.level.id, e.skip}); }
};

class MenuTest : public ui_manager_test::UITest {
protected:
    MenuTest() {
        engine::AssetManager& assets = world.GetSystem<engine::AssetManager>();
        assets.SetRoot(ROOMLOCK_TEST_DATA);
        assets.SetGeneratedRoots({engine::AssetManager::DefaultRoot()});  // the game's corridors
        auto opener = std::make_unique<engine::RecordingLinkOpener>();
        links = opener.get();
        world.GetSystem<MarketLinkService>().SetOpener(std::move(opener));
        recorder = &world.CreateObject("LoadLevelRecorder").AddComponent<LoadLevelRecorder>();
        events->AddListener(recorder, &LoadLevelRecorder::OnLoadLevel);
    }

    // The level flow with `count` playable levels, each loading tests/data/menu/room.json: levels
    // 1..completed Completed, the next one Opened, the rest Closed, as saved progress that
    // GameManager loads on creation; the player's language saved as `language`.
    GameManager& AddLevels(int count, int completed, engine::SystemLanguage language = engine::SystemLanguage::English) {
        engine::Preferences& store = world.GetSystem<engine::Preferences>();
        for (int id = 1; id <= count; ++id) {
            State state = id <= completed ? State::Completed : id == completed + 1 ? State::Opened : State::Closed;
            store.SetInt(LevelData::StateKey(id), static_cast<int>(state));
        }
        store.SetInt(Game::Data::PreferencesData::LANGUAGE_KEY, static_cast<int>(language));
        engine::GameObject& go = world.CreateObject("GameManager");
        world.BeginConstruction();
        game = &go.AddComponent<GameManager>();
        game->corridorPrefab = world.GetSystem<engine::AssetManager>().LoadRef<engine::Template>(CORRIDOR);
        game->maxLevelId = count;
        game->levels.resize(count);
        for (LevelData& level : game->levels) level.path = ROOM;
        world.EndConstruction(&go);
        return *game;
    }

    // Loads level `id` as its button in the level list does, and waits until its room is placed.
    void EnterLevel(int id) {
        MenuLevelFlow::LoadLevel(game->levels.at(static_cast<size_t>(id) - 1));
        WaitForRoom();
        ASSERT_NE(game->GetCurrentLevelController(), nullptr);
    }
    // Steps until the load under way has placed its room (it is read in the background).
    void WaitForRoom() {
        for (int i = 0; i < 3000 && game->loading(); ++i) {
            Frames(1);
            if (game->loading()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_FALSE(game->loading()) << "the level did not finish loading";
    }
    // Back to the menu, as the pause dialog's Menu does: no room is loaded.
    void LeaveLevel() {
        Game::LeaveLevelEvent leave;
        events->TriggerEvent(leave);
    }

    // The middle of an element on the screen (the canvas is at scale 1: units are pixels).
    static engine::Vec2 Centre(const engine::Component& element) {
        engine::Vec3 corners[4];
        dynamic_cast<const engine::RectTransform&>(element.transform()).GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    GameManager* game = nullptr;
    LoadLevelRecorder* recorder = nullptr;
    engine::RecordingLinkOpener* links = nullptr;
};

}  // namespace menu_test
