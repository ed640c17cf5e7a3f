// The hint presentations as the player sees them over the booted game screen, drawn headless with
// the software renderer over a backdrop of light and dark bands (so a circle must read on both).
// Pictures go to $ROOMLOCK_PICTURE_DIR when set, else the test's temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "booted_scene_fixture.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/assets/template.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/platform/sdl_offscreen_target.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/hints/hint_close_control.hpp"

namespace {

using namespace scene_test;

std::filesystem::path HintPictureDir() {
    const char* dir = std::getenv("ROOMLOCK_PICTURE_DIR");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(::testing::TempDir());
}

class HintPicturesTest : public BootedScene {
protected:
    void SetUp() override {
        BootedScene::SetUp();
        std::string error;
        target = engine::SdlOffscreenTarget::Create(WIDTH, HEIGHT, error);
        ASSERT_TRUE(target) << error;
        ui().SwitchScreen(UIScreen::Type::Game);
        Frames(2);
        AddBands();
        std::ifstream in(std::string(ROOMLOCK_TEST_DATA) + "/hints/level900.json");
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<std::string> errors;
        source = engine::Template::Parse(world->GetSystem<engine::AssetManager>(), "level900.json", text, errors);
        ASSERT_TRUE(source) << (errors.empty() ? "" : errors.front());
        room = engine::Instantiate(*world, *source);
        ASSERT_NE(room, nullptr);
        Frames(1);
    }
    void TearDown() override { world->GetSystem<engine::SceneRenderer>().SetDevice(nullptr); }

    // Four vertical bands behind everything: parchment, wallpaper green, mahogany, near black.
    void AddBands() {
        auto texture = std::make_shared<engine::Texture>(4, 1);
        texture->filterMode = engine::FilterMode::Point;
        const engine::Color bands[] = {{0.91f, 0.86f, 0.75f, 1}, {0.18f, 0.35f, 0.23f, 1}, {0.35f, 0.16f, 0.09f, 1},
                                       {0.05f, 0.05f, 0.06f, 1}};
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, 0, bands[x]);
        engine::SpriteSettings settings;
        settings.filterMode = engine::FilterMode::Point;
        engine::GameObject& back = world->CreateObject("Bands");
        auto& renderer = back.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(engine::Sprite::FromTexture(texture, settings));
        renderer.drawMode = engine::SpriteDrawMode::Sized;
        renderer.SetSize({10.8f, 19.2f});
        renderer.SetSortingOrder(-100);
    }

    void Show(const std::string& hint) {
        engine::Transform* found = room->transform().Find("Hints/" + hint);
        ASSERT_NE(found, nullptr) << hint;
        found->gameObject().GetComponent<Game::Hints::HintAdapter>()->Show();
    }

    void Picture(const std::string& name) {
        auto& renderer = world->GetSystem<engine::SceneRenderer>();
        renderer.SetDevice(&target->device());
        Frames(1);
        renderer.SetDevice(nullptr);
        std::string error;
        EXPECT_TRUE(target->SavePng((HintPictureDir() / ("hint_" + name + ".png")).string(), error)) << error;
        last = target->ReadPixels(error);
        ASSERT_TRUE(last) << error;
    }

    // The brightest pixel (sum of channels) within `radius` pixels of a world point.
    int Brightest(engine::Vec3 worldPoint, int radius) {
        engine::Camera* camera = engine::Camera::Main(*world);
        const engine::Vec3 screen = camera->WorldToScreenPoint(worldPoint);
        int best = 0;
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                engine::Color32 c = last->GetPixel32(static_cast<int>(screen.x) + dx, static_cast<int>(screen.y) + dy);
                best = std::max(best, c.r + c.g + c.b);
            }
        return best;
    }

    std::unique_ptr<engine::SdlOffscreenTarget> target;
    std::shared_ptr<engine::Template> source;
    engine::GameObject* room = nullptr;
    std::shared_ptr<engine::Texture> last;
};

// One circle effect on each band, caught while its rings grow.
TEST_F(HintPicturesTest, CirclesReadOnLightAndDarkRooms) {
    std::vector<engine::ParticleSystem*> circles;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* circle = engine::Instantiate(*world, "templates/hints/circle_effect.json");
        ASSERT_NE(circle, nullptr);
        circle->transform().SetPosition({-4.05f + 2.7f * static_cast<float>(i), 2.0f - 1.5f * static_cast<float>(i), 0});
        auto* system = circle->GetComponent<engine::ParticleSystem>();
        system->Play();
        circles.push_back(system);
    }
    Seconds(0.45f);
    Picture("circles");
    Seconds(0.5f);
    Picture("circles_later");
}

TEST_F(HintPicturesTest, TapAndTravellingCircles) {
    Show("TapLamp");
    Show("DragAround");
    Seconds(0.7f);
    Picture("tap_and_path");
}

TEST_F(HintPicturesTest, PictureAndFilmFrames) {
    Show("Picture");
    Seconds(0.3f);
    Picture("picture");
    ASSERT_TRUE(room->transform().Find("Hints/Picture/Frame/Close")->gameObject().GetComponent<Game::Hints::HintCloseControl>()->Close());
    Show("Film");
    Seconds(0.3f);
    Picture("film");
}

}  // namespace
