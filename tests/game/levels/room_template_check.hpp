// What a room's own test checks of its template: the theme the room belongs to, and its hint
// registry listing one hint per step in the order a player meets the steps. The rules every room
// shares (its root's name, the doors on the frame's leaves, a corridor for its theme, a frame that
// matches the theme, every hint with a presentation and a key, a load without a logged problem)
// are checked for the whole level list by ShippedRoomsTest.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/instantiate.hpp"
#include "engine/scene/world.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/hints/hints_controller.hpp"
#include "game/progression/level_controller.hpp"

namespace room_test {

inline void ExpectRoomTemplate(const std::string& path, Game::LevelController::LevelType theme,
                               const std::vector<std::string>& steps) {
    SCOPED_TRACE(path);
    engine::World world;
    engine::GameObject* made = engine::Instantiate(world, path);
    ASSERT_NE(made, nullptr);
    world.Step(1.0f / 60.0f);

    auto* controller = made->GetComponent<Game::LevelController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->type, theme);

    engine::Transform* hints = made->transform().Find("Hints");
    ASSERT_NE(hints, nullptr);
    auto* registry = hints->gameObject().GetComponent<Game::Hints::HintsController>();
    ASSERT_NE(registry, nullptr);
    std::vector<std::string> order;
    for (const auto& adapter : registry->hints()) {
        ASSERT_NE(adapter.Get(), nullptr);
        order.push_back(adapter->gameObject().name());
    }
    EXPECT_EQ(order, steps);
    world.DestroyImmediate(made);
}

}  // namespace room_test
