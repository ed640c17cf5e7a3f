// The inventory bar of the real game screen over the booted scene: its wiring (six cells, the
// level label, registered with the interface manager), an item tapped in a room flying into it, a
// drag out of a real cell onto a target, the bar emptied as a level loads, and a picture of the
// bar holding four items (saved into $ROOMLOCK_PICTURE_DIR when set, else the test's temporary
// folder) for a look by eye.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "booted_scene_fixture.hpp"
#include "engine/assets/asset_manager.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/platform/sdl_offscreen_target.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_space.hpp"
#include "game/items/entity.hpp"
#include "game/items/entity_behaviour.hpp"
#include "game/ui/inventory/ui_inventory.hpp"

namespace {

using namespace scene_test;
using Game::Items::Entity;
using Game::UI::Inventory::UICell;
using Game::UI::Inventory::UIInventory;

class Socket : public Game::Items::EntityBehaviour {
public:
    int used = 0;

protected:
    void OnEntityUsed() override { ++used; }
};

class InventoryBarTest : public BootedScene {
protected:
    void SetUp() override {
        BootedScene::SetUp();
        ui().SwitchScreen(UIScreen::Type::Game);
        Frames(1);
        bar = UIInventory::Current(*world);
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override { world->GetSystem<engine::SceneRenderer>().SetDevice(nullptr); }

    // An item of the test art at a room point, with a collider of its picture's size.
    Entity& MakeItem(const std::string& art, engine::Vec2 at) {
        auto sprite = world->GetSystem<engine::AssetManager>().Load<engine::Sprite>(
            std::string(ROOMLOCK_TEST_DATA) + "/sprites/items/" + art + ".svg");
        EXPECT_NE(sprite, nullptr) << art;
        engine::GameObject& go = world->CreateObject(art);
        go.transform().SetPosition({at, 0});
        go.AddComponent<engine::SpriteRenderer>().SetSprite(sprite);
        if (sprite) go.AddComponent<engine::BoxCollider2D>().size = sprite->size();
        return go.AddComponent<Entity>();
    }
    engine::Vec2 ScreenOf(engine::Vec2 roomPoint) {
        return engine::Camera::Main(*world)->WorldToScreenPoint({roomPoint, 0}).XY();
    }
    void TapScreen(engine::Vec2 at) {
        auto& input = world->GetSystem<engine::InputSystem>();
        input.InjectPointerDown(at);
        Frames(1);
        input.InjectPointerUp(at);
        Frames(1);
    }
    std::string CellPath(int i) { return "Screens/GameScreen/InventoryBar/Cells/Cell" + std::to_string(i) + "/Slot"; }

    UIInventory* bar = nullptr;
};

TEST_F(InventoryBarTest, TheGameScreenCarriesABarOfSixCells) {
    EXPECT_EQ(ui().GetInventoryController(), bar);
    ASSERT_EQ(bar->cells.size(), 6u);
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        UICell* cell = bar->cells[static_cast<size_t>(i - 1)].Get();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(&cell->gameObject(), &Gui(CellPath(i)));
        EXPECT_TRUE(cell->Empty());
        EXPECT_FLOAT_EQ(cell->cellSize, 130);
        ASSERT_TRUE(cell->entityIconComponent && cell->selectionView);
        EXPECT_FALSE(cell->entityIconComponent->enabled());
        EXPECT_FALSE(cell->selectionView->activeSelf());
    }
    bar->SetLevelName("Level 042");
    EXPECT_EQ(bar->levelName->text(), "Level 042");
    EXPECT_EQ(&bar->levelName->gameObject(), &Gui("Screens/GameScreen/TopBar/LevelPlate/LevelLabel"));
}

TEST_F(InventoryBarTest, ATappedItemReachesTheFirstCellAndADragUsesItOnItsTarget) {
    Entity& gear = MakeItem("gear", {-2, 1});
    engine::GameObject& socketObject = world->CreateObject("Socket");
    socketObject.transform().SetPosition({2, 2, 0});
    socketObject.AddComponent<engine::BoxCollider2D>().size = {1.5f, 1.5f};
    Socket& socket = socketObject.AddComponent<Socket>();
    socket.entities.push_back(&gear);
    Frames(1);

    TapScreen(ScreenOf({-2, 1}));
    UICell& first = *bar->cells[0].Get();
    EXPECT_EQ(first.GetEntity(), &gear);
    EXPECT_FALSE(gear.gameObject().activeSelf());
    Seconds(1.8f);
    EXPECT_FALSE(first.Locked());

    // Dragged out of the real cell onto the socket.
    engine::Vec2 from;
    ASSERT_TRUE(engine::ScreenCenterOf(*first.rectTransform(), from));
    const engine::Vec2 to = ScreenOf({2, 2});
    auto& input = world->GetSystem<engine::InputSystem>();
    input.InjectPointerDown(from);
    Frames(1);
    for (int i = 1; i <= 12; ++i) {
        input.InjectPointerMove(from + (to - from) * (static_cast<float>(i) / 12.0f));
        Frames(1);
    }
    input.InjectPointerUp(to);
    Frames(1);
    EXPECT_EQ(socket.used, 1);
    EXPECT_TRUE(first.Empty());
}

TEST_F(InventoryBarTest, LoadingALevelEmptiesTheBar) {
    Entity& letter = MakeItem("letter", {0, 0});
    Frames(1);
    letter.Pickup(true);
    bar->cells[0]->Select();
    ASSERT_FALSE(bar->cells[0]->Empty());
    ui().ResetInventory();  // what the level flow runs behind the closed gates
    EXPECT_TRUE(bar->cells[0]->Empty());
    EXPECT_FALSE(bar->cells[0]->selectionView->activeSelf());
    EXPECT_FALSE(bar->cells[0]->entityIconComponent->enabled());
}

TEST_F(InventoryBarTest, PictureOfTheBarHoldingFourItems) {
    std::string error;
    auto target = engine::SdlOffscreenTarget::Create(WIDTH, HEIGHT, error);
    ASSERT_TRUE(target) << error;

    // A plain wall behind, so the bar is judged against a room rather than a void.
    auto wallTexture = std::make_shared<engine::Texture>(8, 8);
    wallTexture->Fill({0.16f, 0.30f, 0.22f, 1});
    wallTexture->Apply();
    engine::GameObject& wall = world->CreateObject("Wall");
    auto& wallRenderer = wall.AddComponent<engine::SpriteRenderer>();
    wallRenderer.SetSprite(engine::Sprite::FromTexture(wallTexture, {{0.5f, 0.5f}, {}, 0.25f}));
    wallRenderer.SetSortingOrder(-40);

    std::vector<Entity*> items;
    for (const char* art : {"brass_key", "candle", "gear", "letter"}) items.push_back(&MakeItem(art, {0, 0}));
    Frames(1);
    for (Entity* item : items) item->Pickup(true);
    bar->cells[1]->Select();
    auto picture = [&](const char* name) { return Picture(*target, name); };
    Frames(1);
    auto pixels = picture("inventory_bar.png");
    ASSERT_TRUE(pixels);

    // Each held picture shows in its cell: the cell's centre is not the empty cell's colour.
    engine::Vec2 emptyAt, heldAt;
    ASSERT_TRUE(engine::ScreenCenterOf(*bar->cells[5]->rectTransform(), emptyAt));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(engine::ScreenCenterOf(*bar->cells[static_cast<size_t>(i)]->rectTransform(), heldAt));
        // Screen y grows upwards; the picture's rows go downwards.
        const auto held = pixels->GetPixel32(static_cast<int>(heldAt.x), HEIGHT - 1 - static_cast<int>(heldAt.y));
        const auto empty = pixels->GetPixel32(static_cast<int>(emptyAt.x), HEIGHT - 1 - static_cast<int>(emptyAt.y));
        EXPECT_FALSE(held.r == empty.r && held.g == empty.g && held.b == empty.b);
    }

    // A fifth item half-way through its fly-in: twice its size over the middle of the room.
    MakeItem("brass_key", {-3, -4});
    Frames(1);
    TapScreen(ScreenOf({-3, -4}));
    Seconds(0.45f);
    picture("inventory_fly_in.png");
    Seconds(0.75f);
    picture("inventory_settling.png");
}

}  // namespace
