// A room template as the game loads it: its root named after it, a LevelController of the given
// theme with its doors wired to the shared frame's leaves, and one hint per step in the order a
// player meets the steps, each with a presentation to show. Loading it logs no problem.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/hints/hints_controller.hpp"
#include "game/progression/level_controller.hpp"

namespace room_test {

inline void ExpectRoomLayout(const std::string& path, const std::string& root, Game::LevelController::LevelType theme,
                             const std::vector<std::string>& steps) {
    SCOPED_TRACE(path);
    engine::LogCapture log(engine::LogLevel::Warning);
    engine::World world;
    engine::GameObject* made = engine::Instantiate(world, path);
    ASSERT_NE(made, nullptr);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(made->name(), root + "(Clone)");

    auto* controller = made->GetComponent<Game::LevelController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->type, theme);
    ASSERT_NE(controller->doorLeft.Get(), nullptr);
    EXPECT_EQ(controller->doorLeft.Get(), made->transform().Find("Frame/Door/Left"));
    EXPECT_EQ(controller->doorRight.Get(), made->transform().Find("Frame/Door/Right"));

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
    EXPECT_EQ(order, steps);
    world.DestroyImmediate(made);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

}  // namespace room_test
