// The keypad as a player sees it: drawn headless from its real template over a room-coloured
// backdrop, with two digits entered. Set ROOMLOCK_KEEP_PICTURES to a folder to keep the picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/assets/asset_manager.hpp"
#include "engine/assets/template.hpp"
#include "engine/platform/sdl_offscreen_target.hpp"
#include "engine/render/image_io.hpp"
#include "engine/render/texture.hpp"
#include "game/toolkit/keyboard_button.hpp"
#include "game/toolkit/keyboard_controller.hpp"
#include "game/toolkit/keyboard_loader.hpp"
#include "toolkit_fixture.hpp"

namespace toolkit_test {
namespace {

using Game::Components::KeyboardButton;
using Game::Components::KeyboardController;
using Game::Components::KeyboardLoader;

constexpr engine::Color WALL{0x3e / 255.0f, 0x5f / 255.0f, 0x4a / 255.0f, 1};

class KeyboardPictureTest : public ToolkitTest {};

TEST_F(KeyboardPictureTest, TheShownKeypadReadsClearly) {
    camera->backgroundColor = WALL;
    engine::GameObject& room = world.CreateObject("Level020");
    room.transform().SetPosition({0, 1.4f, 0});
    world.BeginConstruction();
    engine::GameObject& loaderObject = world.CreateObject("KeyboardLoader", &room.transform());
    auto& loader = loaderObject.AddComponent<KeyboardLoader>();
    loader.keyboardTemplate =
        world.GetSystem<engine::AssetManager>().LoadRef<engine::Template>("templates/toolkit/keyboard.json");
    loader.validPassword = "2468";
    world.EndConstruction(&loaderObject);
    KeyboardController* keypad = loader.keyboard();
    ASSERT_NE(keypad, nullptr);
    Frames(1);
    keypad->Show();
    Seconds(1.1f);
    auto keyAt = [&](const std::string& chr) {
        for (KeyboardButton* key : keypad->gameObject().GetComponentsInChildren<KeyboardButton>())
            if (key->chr == chr) return key->transform().position();
        return engine::Vec3{};
    };
    Tap(keyAt("2").XY());
    Tap(keyAt("4").XY());
    Seconds(1);  // the keys' squash has settled
    ASSERT_EQ(keypad->currentPassword(), "24");

    const char* keep = std::getenv("ROOMLOCK_KEEP_PICTURES");
    const std::filesystem::path folder = keep ? std::filesystem::path(keep) : std::filesystem::temp_directory_path();
    const std::filesystem::path path = folder / ("keypad_" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(engine::RenderHeadlessPicture(world, {.path = path.string(), .frames = 1}, error)) << error;
    auto picture = engine::LoadTexture(path.string(), error);
    if (!keep) std::filesystem::remove(path);
    ASSERT_TRUE(picture) << error;

    // 540x960 pixels: 50 to a world unit, world (0, 0) at the centre.
    auto pixel = [&](engine::Vec3 world) {
        return picture->GetPixel32(static_cast<int>(270 + 50 * world.x), static_cast<int>(480 + 50 * world.y));
    };
    const engine::Vec3 lowerLeftOfFace{-0.38f, -0.36f, 0};
    // Digit keys are ivory, delete teal, close rust red; the plate around them is deep teal.
    const engine::Color32 ivory = pixel(keyAt("5") + lowerLeftOfFace);
    EXPECT_GT(ivory.r, 180);
    EXPECT_GT(ivory.g, 170);
    EXPECT_GT(ivory.b, 130);
    const engine::Color32 teal = pixel(keyAt("c") + lowerLeftOfFace);
    EXPECT_LT(teal.r, teal.g);
    EXPECT_LT(teal.r, teal.b);
    const engine::Color32 rust = pixel(keyAt("x") + lowerLeftOfFace);
    EXPECT_GT(rust.r, rust.g + 40);
    const engine::Color32 plate = pixel(keyAt("5") + engine::Vec3{0.7f, 0, 0});
    EXPECT_LT(plate.r, 60);
    // Outside the plate the room shows.
    const engine::Color32 wall = pixel({-4.5f, 1.4f, 0});
    EXPECT_EQ(wall, engine::Color32::From(WALL));

    // The display shows the entered digits in amber on its dark glass.
    const engine::Vec3 display = keypad->textMesh->transform().position();
    int amber = 0, dark = 0;
    for (int x = -100; x <= 100; ++x)
        for (int y = -18; y <= 18; ++y) {
            const engine::Color32 c = picture->GetPixel32(static_cast<int>(270 + 50 * display.x) + x,
                                                          static_cast<int>(480 + 50 * display.y) + y);
            if (c.r > 200 && c.g > 150 && c.b < 140) ++amber;
            if (c.r < 40 && c.g < 60 && c.b < 70) ++dark;
        }
    EXPECT_GT(amber, 150);  // two bold digits
    EXPECT_GT(dark, 2000);  // the glass around them
}

}  // namespace
}  // namespace toolkit_test
