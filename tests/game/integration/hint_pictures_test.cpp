// The hint presentations as the player sees them over the booted game screen, drawn headless with
// the software renderer over a backdrop of light and dark bands (so a circle must read on both).
// Each picture is checked where the presentation must show, and saved into $ROOMLOCK_PICTURE_DIR
// when set, else the test's temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "booted_scene_fixture.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/assets/template.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/input/input_system.hpp"
#include "engine/platform/sdl_offscreen_target.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_space.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/hints/hint_close_control.hpp"
#include "game/hints/use_item_hint.hpp"
#include "game/items/entity.hpp"
#include "game/ui/inventory/ui_cell.hpp"
#include "game/ui/inventory/ui_inventory.hpp"

namespace {

using namespace scene_test;

class HintPicturesTest : public BootedScene {
protected:
    void SetUp() override {
        // The base SetUp must come first, since it creates the world that the steps below switch,
        // fill and instantiate into.
        BootedScene::SetUp();
        std::string error;
        target = engine::SdlOffscreenTarget::Create(WIDTH, HEIGHT, error);
        ASSERT_TRUE(target) << error;
        ui().SwitchScreen(UIScreen::Type::Game);
        Frames(2);
        AddBands();
        std::ifstream in(std::string(ROOMLOCK_TEST_DATA) + "/hints/level900.json");
        // The iterator pair reads the whole file. The braces keep this a variable definition; with
        // parentheses it could be parsed as a function declaration.
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<std::string> errors;
        source = engine::Template::Parse(world->GetSystem<engine::AssetManager>(), "level900.json", text, errors);
        ASSERT_TRUE(source) << (errors.empty() ? "" : errors.front());
        room = engine::Instantiate(*world, *source);
        ASSERT_NE(room, nullptr);
        Frames(1);
    }
    // The target belongs to this class and is destroyed before the base's world, so the renderer
    // must let go of its device first.
    void TearDown() override { world->GetSystem<engine::SceneRenderer>().SetDevice(nullptr); }

    // Four vertical bands behind everything: parchment, wallpaper green, mahogany, near black.
    void AddBands() {
        // One texel per band, stretched over the whole sprite. Point filtering, set on the texture
        // and again in the sprite settings, keeps the band edges hard instead of blending
        // neighbouring colours.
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
        // The same 9:16 shape as the 540x960 screen. Each band is 10.8 / 4 = 2.7 units wide, so
        // the centres lie at x = -4.05, -1.35, 1.35 and 4.05.
        renderer.SetSize({10.8f, 19.2f});
        renderer.SetSortingOrder(-100);
    }

    void Show(const std::string& hint) {
        // The name is looked up below the room's "Hints" node, so "TapLamp" means "Hints/TapLamp".
        // A missing hint fails the test but returns only from this helper.
        engine::Transform* found = room->transform().Find("Hints/" + hint);
        ASSERT_NE(found, nullptr) << hint;
        found->gameObject().GetComponent<Game::Hints::HintAdapter>()->Show();
    }

    void Picture(const std::string& name) {
        last = BootedScene::Picture(*target, name.empty() ? std::string() : "hint_" + name + ".png");
        ASSERT_TRUE(last);
    }

    // The region of the last picture within `radius` pixels of a world point.
    Region Around(engine::Vec3 worldPoint, float radius) {
        const engine::Vec3 screen = engine::Camera::Main(*world)->WorldToScreenPoint(worldPoint);
        return AroundScreenPoint(*last, {screen.x, screen.y}, radius);
    }
    engine::Vec3 RoomPoint(const std::string& path) { return room->transform().Find(path)->position(); }

    std::unique_ptr<engine::SdlOffscreenTarget> target;
    std::shared_ptr<engine::Template> source;
    // Not owned: the object lives in the world and goes with it.
    engine::GameObject* room = nullptr;
    // The latest picture taken; pixel checks read it, so Picture has to run before them.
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
    // Each ring shows in its warm colour around its centre, on every band, while it grows and later;
    // the same band a little below it holds none of that colour.
    const std::pair<float, const char*> moments[] = {{0.45f, "circles"}, {0.5f, "circles_later"}};
    for (const auto& [wait, name] : moments) {
        Seconds(wait);
        Picture(name);
        for (engine::ParticleSystem* circle : circles) {
            const engine::Vec3 at = circle->transform().position();
            SCOPED_TRACE("circle at x " + std::to_string(at.x));
            EXPECT_GT(Share(*last, Around(at, 45), Warm), 0.04);
            EXPECT_EQ(Share(*last, Around({at.x, at.y - 2.2f, 0}, 30), Warm), 0.0);
        }
    }
}

TEST_F(HintPicturesTest, TapAndTravellingCircles) {
    Show("TapLamp");
    Show("DragAround");
    Seconds(0.7f);
    Picture("tap_and_path");
    // The tap's rings on the lamp; the travelling circle on its way from the book, left of the lamp
    // (the bars at the top and bottom, brass themselves, are left out).
    EXPECT_GT(Share(*last, Around(RoomPoint("Lamp"), 50), Warm), 0.04);
    EXPECT_GT(Share(*last, Region{0.0f, 0.1f, 0.6f, 0.85f}, Warm), 0.002);
    auto travelling = last;
    Seconds(0.5f);
    Picture("");
    EXPECT_GT(ChangedShare(*travelling, *last, Region{0.0f, 0.1f, 0.6f, 0.85f}), 0.002) << "the path's circle stood still";
}

// The picture and the film open in a frame over the dimmed room; closing one gives the room back.
TEST_F(HintPicturesTest, PictureAndFilmFrames) {
    Picture("");
    const auto plain = last;
    const Region middle{0.25f, 0.4f, 0.75f, 0.55f};  // inside the frame
    const Region parchment{0.02f, 0.15f, 0.2f, 0.3f};  // the light band, beside the frame
    auto expectFrameOverDimmedRoom = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_GT(ChangedShare(*plain, *last, middle), 0.5);
        EXPECT_GT(ColourCount(*last, middle), 12) << "the frame holds no picture";
        EXPECT_LT(Brightness(*last, parchment), Brightness(*plain, parchment) * 0.7) << "the room is not dimmed";
    };
    Show("Picture");
    Seconds(0.3f);
    Picture("picture");
    expectFrameOverDimmedRoom("picture");
    ASSERT_TRUE(room->transform().Find("Hints/Picture/Frame/Close")->gameObject().GetComponent<Game::Hints::HintCloseControl>()->Close());
    Seconds(0.5f);
    Picture("");
    EXPECT_LT(ChangedShare(*plain, *last, Region{0.0f, 0.1f, 1.0f, 0.85f}), 0.01) << "the room stays covered after closing";
    Show("Film");
    Seconds(0.3f);
    Picture("film");
    expectFrameOverDimmedRoom("film");
}

// A circle on the inventory cell holding the item shows over the bar, and one on the room's target.
TEST_F(HintPicturesTest, UseItemCirclesOnTheBarAndInTheRoom) {
    engine::GameObject& item = world->CreateObject("Key");
    item.transform().SetPosition({-2, 1, 0});
    auto& picture = item.AddComponent<engine::SpriteRenderer>();
    picture.SetSprite(world->GetSystem<engine::AssetManager>().Load<engine::Sprite>("sprites/ui/star_filled.svg"));
    auto& entity = item.AddComponent<Game::Items::Entity>();
    Frames(1);
    entity.Pickup(true);
    Frames(2);
    auto* bar = Game::UI::Inventory::UIInventory::Current(*world);
    ASSERT_NE(bar, nullptr);
    Game::UI::Inventory::UICell* cell = bar->CellWithEntity(&entity);
    ASSERT_NE(cell, nullptr);

    engine::GameObject& hintObject = world->CreateObject("UseKey");
    auto& hint = hintObject.AddComponent<Game::Hints::UseItemHint>();
    engine::GameObject* onCell = engine::Instantiate(*world, "templates/hints/circle_effect.json", &hintObject.transform());
    engine::GameObject* onTarget = engine::Instantiate(*world, "templates/hints/circle_effect.json", &hintObject.transform());
    ASSERT_TRUE(onCell && onTarget);
    hint._inventoryCircleEffect = onCell->GetComponent<engine::ParticleSystem>();
    hint._sceneCircleEffect = onTarget->GetComponent<engine::ParticleSystem>();
    hint._entity = &entity;
    hint._targetTransform = &room->transform().Find("Lamp")->transform();
    engine::Vec2 at;
    ASSERT_TRUE(engine::ScreenCenterOf(*cell->rectTransform(), at));
    Picture("");
    const Region onTheCell = AroundScreenPoint(*last, at, 45);
    const double brassAlone = Share(*last, onTheCell, Warm, 1);  // the cell's own brass rim
    hint.Show();
    Seconds(0.8f);
    Picture("use_item");
    // The ring's warm colour is on the cell, over the bar's dark lacquer, and on the room's lamp.
    EXPECT_GT(Share(*last, onTheCell, Warm, 1), brassAlone + 0.01);
    EXPECT_GT(Share(*last, Around(RoomPoint("Lamp"), 50), Warm), 0.04);
}

// Through the player's finger: while the picture is up its backdrop takes the taps meant for the
// room (an item under it stays put); its close control hides it; then the item can be taken.
TEST_F(HintPicturesTest, PictureFrameBlocksTheRoomUntilClosed) {
    engine::GameObject& item = world->CreateObject("Star");
    item.transform().SetPosition({-3.5f, -4, 0});
    item.AddComponent<engine::SpriteRenderer>().SetSprite(
        world->GetSystem<engine::AssetManager>().Load<engine::Sprite>("sprites/ui/star_filled.svg"));
    // Gives the tap something to hit in the room. The key in the previous test has no collider
    // because it is picked up by a call.
    item.AddComponent<engine::BoxCollider2D>().size = {1.2f, 1.2f};
    auto& entity = item.AddComponent<Game::Items::Entity>();
    Show("Picture");
    Frames(2);
    // Taps a world point, which suits objects in the room; the fixture's Tap works on paths under
    // the GUI. The extra frame after the release leaves time for a pickup to take effect before
    // the checks.
    auto tapWorld = [&](engine::Vec3 point) {
        const engine::Vec3 screen = engine::Camera::Main(*world)->WorldToScreenPoint(point);
        auto& input = world->GetSystem<engine::InputSystem>();
        input.InjectPointerDown({screen.x, screen.y});
        Frames(1);
        input.InjectPointerUp({screen.x, screen.y});
        Frames(2);
    };
    tapWorld(item.transform().position());
    // Two signs of a pickup are checked, the item leaving the room and its arrival in the bar, so
    // a tap that got only halfway is noticed too.
    EXPECT_TRUE(item.activeSelf()) << "the tap reached the room through the picture";
    EXPECT_EQ(Game::UI::Inventory::UIInventory::Current(*world)->CellWithEntity(&entity), nullptr);

    engine::Transform* close = room->transform().Find("Hints/Picture/Frame/Close");
    ASSERT_NE(close, nullptr);
    tapWorld(close->position());
    EXPECT_FALSE(room->transform().Find("Hints/Picture/Frame")->gameObject().activeSelf());

    // The very tap that was blocked before must now work, which shows that the item could be
    // reached all along and that only the picture was in the way.
    tapWorld(item.transform().position());
    EXPECT_FALSE(item.activeSelf());
    EXPECT_NE(Game::UI::Inventory::UIInventory::Current(*world)->CellWithEntity(&entity), nullptr);
}

}  // namespace
