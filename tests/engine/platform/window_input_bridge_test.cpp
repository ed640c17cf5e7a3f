// Window key codes reach the game as the keys it knows.
#include <gtest/gtest.h>

#include "engine/platform/window_input_bridge.hpp"

using namespace engine;

// Checks that KeyFromKeyCode turns window key codes into game keys, where several codes may share
// one key (Back acts as Escape, Keypad0 as Digit0) and an unknown code gives an empty optional.
TEST(WindowInputBridgeTest, KeyCodesMapToGameKeys) {
    struct Case { KeyCode code; std::optional<Key> key; } cases[] = {
        {KeyCode::Escape, Key::Escape}, {KeyCode::Back, Key::Escape}, {KeyCode::Space, Key::Space},
        {KeyCode::Alpha7, Key::Digit7}, {KeyCode::Keypad0, Key::Digit0}, {KeyCode::KeypadEnter, Key::Return},
        {KeyCode::F11, Key::F11},       {KeyCode::Q, Key::Q},            {KeyCode::LeftCtrl, Key::LeftControl},
        {KeyCode::Unknown, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyFromKeyCode(c.code), c.key) << KeyCodeName(c.code);
}
