// The room checks over a folder of broken rooms (tests/data/broken_rooms): `--check-assets` names
// each mistake by file, object and field, and says nothing about the room that is fine.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/asset_checker.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "game/levels/common/room_check.hpp"

namespace {

std::vector<std::string> CheckBrokenRooms() {
    engine::World world;
    engine::AssetManager& assets = world.GetSystem<engine::AssetManager>();
    assets.SetRoot(std::string(ROOMLOCK_TEST_DATA) + "/broken_rooms");
    assets.SetGeneratedRoots({engine::AssetManager::DefaultRoot()});
    engine::AssetChecker checker(assets);
    checker.Run();
    return checker.problems();
}

TEST(RoomCheckTest, EachBrokenRoomIsNamedByFileObjectAndField) {
    struct Case {
        const char* room;     // templates/levels/<room>.json
        const char* problem;  // after "templates/levels/<room>.json: "
    } cases[] = {
        {"step_without_hint", "Ring: Level001Ring._hint: is required"},
        {"hint_without_target", "Hints/TapRing: TapHint._targetTransform: is required"},
        {"item_without_icon", "Key: Entity.inventoryIconDrawable: is required"},
        {"tappable_too_small", "Ring: BoxCollider2D: 0.5 x 1.6 units is smaller than a fingertip (0.9 x 0.9)"},
        {"tappable_under_bar", "Ring: BoxCollider2D: its lower edge (y -7.4) is under the inventory bar (top at y -7)"},
        {"theme_not_frame",
         ".: LevelController.type: the theme Egypt differs from the frame templates/rooms/frames/england.json "
         "(expected templates/rooms/frames/egypt.json)"},
        {"hint_not_registered",
         "TakeKey: HintAdapter: not registered (a hint must be a direct child of the object with the room's "
         "HintsController)"},
    };
    std::vector<std::string> expected{
        "templates/managers/game.json: .: GameManager.maxLevelId: 9 is more than the 8 levels listed (leave it out "
        "to play every listed level)"};
    for (const Case& c : cases) expected.push_back(std::string("templates/levels/") + c.room + ".json: " + c.problem);

    std::vector<std::string> found = CheckBrokenRooms();
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);
}

TEST(RoomCheckTest, TheShippedListAndRoomsKeepTheRules) {
    engine::LogCapture quiet(engine::LogLevel::Error);
    engine::World world;
    engine::AssetManager& assets = world.GetSystem<engine::AssetManager>();
    // The game's own level list and rooms: no problem at all.
    EXPECT_EQ(Game::Levels::CheckLevelList(assets), std::vector<std::string>{});
    // A room the list does not know is still checked on its own.
    EXPECT_EQ(Game::Levels::CheckRoom(assets, "templates/levels/no_such_room.json"),
              std::vector<std::string>{"templates/levels/no_such_room.json: the room template does not load"});
}

}  // namespace
