// Every room of the level list keeps the rules all rooms share, found from the list itself, so a new
// room needs no row here: it is named LevelNNN after its place in the list, its LevelController
// drives the frame's two door leaves, its theme has a corridor and matches its frame, every hint is
// registered with a presentation to show, it passes the room checks, and it has its walkthrough in
// the room form. A room's own steps and hints are its own test's business (levelNNN_test.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/world.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/hints/hints_controller.hpp"
#include "game/levels/common/room_check.hpp"
#include "game/managers/game_manager.hpp"
#include "game/progression/level_controller.hpp"

namespace {

using Game::LevelController;
using Game::Managers::GameManager;

std::string Numbered(const char* format, int level) {
    char text[64];
    std::snprintf(text, sizeof text, format, level);
    return text;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ShippedRoomsTest, EveryListedRoomKeepsTheRulesAllRoomsShare) {
    engine::World world;
    // The list alone, without the scene's event bus (its warning about that is no room's business).
    engine::GameObject* list = engine::Instantiate(world, Game::Levels::LEVEL_LIST_TEMPLATE);
    engine::LogCapture log(engine::LogLevel::Warning);
    ASSERT_NE(list, nullptr);
    const GameManager* manager = list->GetComponent<GameManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_GT(manager->GetLevelsTotal(), 0);
    const std::filesystem::path walkthroughs = std::filesystem::path(ROOMLOCK_TEST_DATA).parent_path() / "walkthroughs";

    for (int level = 1; level <= manager->GetLevelsTotal(); ++level) {
        const std::string path = manager->levels[level - 1].path;
        SCOPED_TRACE("level " + std::to_string(level) + ": " + path);
        engine::GameObject* room = engine::Instantiate(world, path);
        ASSERT_NE(room, nullptr);
        world.Step(1.0f / 60.0f);
        // Walkthroughs and the hint keys name the room by its place in the list.
        EXPECT_EQ(room->name(), Numbered("Level%03d(Clone)", level));

        auto* controller = room->GetComponent<LevelController>();
        ASSERT_NE(controller, nullptr) << "LevelController component is required!";
        ASSERT_NE(controller->doorLeft.Get(), nullptr);
        EXPECT_EQ(controller->doorLeft.Get(), room->transform().Find("Frame/Door/Left"));
        EXPECT_EQ(controller->doorRight.Get(), room->transform().Find("Frame/Door/Right"));
        const auto* portal = manager->GetPortalTransformData(controller->type);
        ASSERT_NE(portal, nullptr) << LevelController::LevelTypeName(controller->type) << " has no corridor placement";
        EXPECT_TRUE(portal->corridor || manager->corridorPrefab) << "no corridor to place behind the doors";

        engine::Transform* hints = room->transform().Find("Hints");
        ASSERT_NE(hints, nullptr);
        auto* registry = hints->gameObject().GetComponent<Game::Hints::HintsController>();
        ASSERT_NE(registry, nullptr);
        EXPECT_FALSE(registry->hints().empty()) << "a room with no hint leaves the hint button nothing to show";
        for (const auto& adapter : registry->hints()) {
            ASSERT_NE(adapter.Get(), nullptr);
            EXPECT_NE(adapter->hint(), nullptr) << adapter->gameObject().name() << " has nothing to show";
            EXPECT_FALSE(adapter->ID.empty()) << adapter->gameObject().name() << " has no key to be bought under";
        }
        // Theme and frame, tappable sizes, the bar, hint registration, and each component's own needs.
        EXPECT_EQ(Game::Levels::CheckRoom(world.GetSystem<engine::AssetManager>(), path), std::vector<std::string>{});
        EXPECT_EQ(engine::CheckConfigurations(*room, path), std::vector<std::string>{});
        world.DestroyImmediate(room);

        // Its walkthrough plays it alone, from the progress of the rooms before it.
        const std::string walk = ReadFile(walkthroughs / Numbered("level%03d.walk", level));
        ASSERT_FALSE(walk.empty()) << "no tests/walkthroughs/" << Numbered("level%03d.walk", level);
        EXPECT_NE(walk.find(Numbered("\nprogress completed %d\n", level - 1)), std::string::npos);
        EXPECT_NE(walk.find(Numbered("\nopen level %d\n", level)), std::string::npos);
        EXPECT_NE(walk.find(Numbered("\nleave level %d\n", level)), std::string::npos);
    }
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

}  // namespace
