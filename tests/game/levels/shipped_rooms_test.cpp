// Rooms 1 to 5 as templates: each is an England room on the shared frame, with its doors wired to
// the frame's leaves, and one hint per step in the order a player meets the steps, each with a
// presentation to show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/hints/hints_controller.hpp"
#include "game/progression/level_controller.hpp"

namespace {

using Game::LevelController;

// Each room template is instantiated into one shared world, run for a single frame, checked for
// its name, type, door wiring and hints, and destroyed before the next one is made. The table
// gives the expected root name and the hint objects in playing order. One log capture spans all
// rooms, so a warning from any of them fails the test at the end.
TEST(ShippedRoomsTest, EachRoomIsAnEnglandRoomWithOneHintPerStepInOrder) {
    struct Room {
        const char* path;
        const char* root;
        std::vector<std::string> steps;
    };
    const Room rooms[] = {
        {"templates/levels/level001.json", "Level001", {"TapRing"}},
        {"templates/levels/level002.json", "Level002", {"PullChain"}},
        {"templates/levels/level003.json", "Level003", {"PickLever", "UseLever", "PullLever"}},
        {"templates/levels/level004.json", "Level004", {"SlidePlank"}},
        {"templates/levels/level005.json", "Level005", {"DropPicture", "TakeKey", "UseKey"}},
    };
    // Declared before the world, so it also hears warnings raised while the world is set up.
    engine::LogCapture log(engine::LogLevel::Warning);
    engine::World world;
    for (const Room& room : rooms) {
        SCOPED_TRACE(room.path);
        engine::GameObject* made = engine::Instantiate(world, room.path);
        ASSERT_NE(made, nullptr);
        world.Step(1.0f / 60.0f);
        // Instantiate marks a copy by adding "(Clone)" to the template's root name, as in
        // "Level001(Clone)".
        EXPECT_EQ(made->name(), std::string(room.root) + "(Clone)");

        auto* controller = made->GetComponent<LevelController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->type, LevelController::LevelType::England);
        EXPECT_EQ(controller->doorLeft.Get(), made->transform().Find("Frame/Door/Left"));
        EXPECT_EQ(controller->doorRight.Get(), made->transform().Find("Frame/Door/Right"));
        // Find gives null for a missing path and two nulls would compare equal, so the door must
        // also be shown to be set.
        ASSERT_NE(controller->doorLeft.Get(), nullptr);

        engine::Transform* hints = made->transform().Find("Hints");
        ASSERT_NE(hints, nullptr);
        auto* registry = hints->gameObject().GetComponent<Game::Hints::HintsController>();
        ASSERT_NE(registry, nullptr);
        std::vector<std::string> order;
        for (const auto& adapter : registry->hints()) {
            ASSERT_NE(adapter.Get(), nullptr);
            order.push_back(adapter->gameObject().name());
            EXPECT_NE(adapter->hint(), nullptr) << order.back() << " has nothing to show";
        }
        // Comparing whole lists catches a missing, extra or swapped hint alike, because the
        // registry's own order is kept.
        EXPECT_EQ(order, room.steps);
        world.DestroyImmediate(made);
    }
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

}  // namespace
