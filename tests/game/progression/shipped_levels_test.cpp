// The level list and corridors the game ships (assets/templates/managers/game.json): every playable
// level is a real room with a LevelController, maxLevelId counts exactly those, and every theme has
// its corridor. Test rooms live in tests/data/levels and never appear here.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/scene/world.hpp"
#include "game/managers/game_manager.hpp"

using Game::Corridor;
using Game::LevelController;
using Game::Managers::GameManager;

namespace {

// The corridor template makes a tappable corridor: a Corridor with a box collider on its root.
void ExpectCorridor(engine::World& world, const engine::AssetRef<engine::Template>& corridor, const std::string& what) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(corridor) << "no corridor template";
    engine::GameObject* made = engine::Instantiate(world, corridor);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->GetComponent<Corridor>(), nullptr);
    EXPECT_NE(made->GetComponent<engine::BoxCollider2D>(), nullptr);
    world.DestroyImmediate(made);
}

TEST(ShippedLevelsTest, EveryPlayableLevelIsARealRoomAndEveryThemeHasACorridor) {
    engine::LogCapture log(engine::LogLevel::Warning);
    engine::World world;
    engine::GameObject* root = engine::Instantiate(world, "templates/managers/game.json");
    ASSERT_NE(root, nullptr);
    GameManager* manager = root->GetComponent<GameManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(log.Contains("Max level id")) << "maxLevelId is more than the rooms listed";

    EXPECT_EQ(manager->maxLevelId, manager->GetLevelsTotal()) << "every listed room is playable, and only those";
    for (const auto& level : manager->levels) {
        SCOPED_TRACE(level.path);
        engine::GameObject* room = engine::Instantiate(world, level.path);
        ASSERT_NE(room, nullptr);
        EXPECT_NE(room->GetComponent<LevelController>(), nullptr) << "LevelController component is required!";
        world.DestroyImmediate(room);
    }

    ExpectCorridor(world, manager->corridorPrefab, "corridorPrefab");
    std::set<LevelController::LevelType> themes;
    for (const auto& portal : manager->portalsData) {
        EXPECT_TRUE(themes.insert(portal.levelType).second)
            << LevelController::LevelTypeName(portal.levelType) << " is placed twice";
        ExpectCorridor(world, portal.corridor, LevelController::LevelTypeName(portal.levelType));
    }
    EXPECT_EQ(themes.size(), static_cast<size_t>(LevelController::LEVEL_TYPE_COUNT)) << "one corridor per theme";
}

}  // namespace
