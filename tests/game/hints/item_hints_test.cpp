// The hints that point at items in the inventory bar: circles on the cells holding the items
// (drawn over the interface), and on or along the room's targets.
#include <gtest/gtest.h>

#include <string>

#include "../items/inventory_fixture.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/platform/sdl_offscreen_target.hpp"
#include "engine/render/scene_renderer.hpp"
#include "game/hints/combine_items_hint.hpp"
#include "game/hints/over_interface_layer.hpp"
#include "game/hints/select_and_drag_hint.hpp"
#include "game/hints/use_item_hint.hpp"

namespace {

using namespace inventory_test;
using Game::Hints::CombineItemsHint;
using Game::Hints::OverInterfaceLayer;
using Game::Hints::SelectAndDragHint;
using Game::Hints::UseItemHint;

// Sets up one hint of each kind over the same two items and the same two points in the room. The
// items start outside the bar, and a test hands them over with Give in the order that decides
// their cells.
class ItemHintsTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        key = &MakeItem("Key", {-2, 2});
        oil = &MakeItem("Oil", {2, 2});
        lock = &world.CreateObject("Lock");
        lock->transform().SetPosition({1, 3, 0});
        corner = &world.CreateObject("Corner");
        corner->transform().SetPosition({-3, -1, 0.5f});

        engine::GameObject& useObject = world.CreateObject("UseKey");
        use = &useObject.AddComponent<UseItemHint>();
        use->_inventoryCircleEffect = Circle(useObject, "CellCircle");
        use->_sceneCircleEffect = Circle(useObject, "LockCircle");
        use->_entity = key;
        use->_targetTransform = &lock->transform();

        engine::GameObject& combineObject = world.CreateObject("OilTheKey");
        combine = &combineObject.AddComponent<CombineItemsHint>();
        combine->_inventoryCircleEffectAlpha = Circle(combineObject, "Alpha");
        combine->_inventoryCircleEffectBeta = Circle(combineObject, "Beta");
        combine->_alphaEntity = key;
        combine->_betaEntity = oil;

        engine::GameObject& dragObject = world.CreateObject("DragKey");
        drag = &dragObject.AddComponent<SelectAndDragHint>();
        drag->_inventoryCircleEffect = Circle(dragObject, "CellCircle");
        // The hint takes the effect and the transform it moves as separate references, so both
        // must be wired to the same circle.
        drag->_inventoryCircleEffectTransform = &drag->_inventoryCircleEffect->transform();
        drag->_sceneCircleEffect = Circle(dragObject, "PathCircle");
        drag->_sceneCircleEffectTransform = &drag->_sceneCircleEffect->transform();
        // Order matters: the path runs by the corner and finishes on the lock, which is where the
        // travel test expects the circle at the end.
        drag->_pathPointsTransform = {&corner->transform(), &lock->transform()};
        drag->_entity = key;
        Frames(1);
    }

    // Puts a fresh copy of the shared circle template under the hint's object. The copies are
    // renamed because a failure message prints the path, which would otherwise not tell two
    // circles of one hint apart.
    engine::ParticleSystem* Circle(engine::GameObject& parent, const std::string& name) {
        engine::GameObject* circle = engine::Instantiate(world, "templates/hints/circle_effect.json", &parent.transform());
        EXPECT_NE(circle, nullptr);
        circle->SetName(name);
        return circle->GetComponent<engine::ParticleSystem>();
    }
    // The world point under a cell's centre.
    engine::Vec3 CellPoint(UICell& cell) { return camera->ScreenToWorldPoint({ScreenOf(cell), 0}); }

    Entity* key = nullptr;
    Entity* oil = nullptr;
    engine::GameObject* lock = nullptr;
    engine::GameObject* corner = nullptr;
    UseItemHint* use = nullptr;
    CombineItemsHint* combine = nullptr;
    SelectAndDragHint* drag = nullptr;
};

// Compares x and y only. Depth is left out, since a cell's point is derived from a screen position
// with depth 0 and says nothing about where the circle should lie along z.
void ExpectAt(const engine::ParticleSystem* effect, engine::Vec3 point, const char* what) {
    const engine::Vec3 at = effect->transform().position();
    EXPECT_NEAR(at.x, point.x, 1e-4f) << what;
    EXPECT_NEAR(at.y, point.y, 1e-4f) << what;
}

// No circle plays and none moves while an item the hint needs is not in the bar: before any
// pickup, and for the combination while only one of the two is held.
TEST_F(ItemHintsTest, NothingShowsWhileTheItemsAreNotInTheBar) {
    std::vector<engine::ParticleSystem*> effects = {use->_inventoryCircleEffect.Get(), use->_sceneCircleEffect.Get(),
                                                    combine->_inventoryCircleEffectAlpha.Get(),
                                                    combine->_inventoryCircleEffectBeta.Get(),
                                                    drag->_inventoryCircleEffect.Get(), drag->_sceneCircleEffect.Get()};
    auto shownNothing = [&](const char* when) {
        for (engine::ParticleSystem* e : effects) {
            EXPECT_FALSE(e->isPlaying()) << when << ": " << e->transform().GetPath();
            // A cell circle that has been shown sits on the overlay layer, so layer 0 proves that
            // the hint stopped before raising it, beyond merely not playing.
            EXPECT_EQ(e->gameObject().layer(), 0) << when << ": " << e->transform().GetPath();
        }
    };
    use->Show();
    combine->Show();
    drag->Show();
    Frames(2);
    shownNothing("nothing held");
    // The path points lie at x -3 and 1, so a circle still at x 0 has not been put on either of
    // them.
    EXPECT_NEAR(drag->_sceneCircleEffect->transform().position().x, 0, 1e-6f);

    // The oil now has a cell to point at, yet its circle must stay off too: the combination shows
    // both circles or none.
    Give(*oil);  // the combination also needs the key
    combine->Show();
    Frames(2);
    shownNothing("only the oil held");
}

TEST_F(ItemHintsTest, UseItemHintPulsesOnTheCellAndFollowsTheTarget) {
    // The oil goes in first to push the key to the second cell; a hint that simply marked the
    // first cell would pass with the key alone.
    Give(*oil);
    Give(*key);  // the second cell
    ASSERT_EQ(bar->CellWithEntity(key), &Cell(1));
    use->Show();
    Frames(1);
    ExpectAt(use->_inventoryCircleEffect.Get(), CellPoint(Cell(1)), "on the key's cell");
    ExpectAt(use->_sceneCircleEffect.Get(), lock->transform().position(), "on the lock");
    EXPECT_TRUE(use->_inventoryCircleEffect->isPlaying());
    EXPECT_TRUE(use->_sceneCircleEffect->isPlaying());
    EXPECT_EQ(use->_inventoryCircleEffect->gameObject().layer(), OverInterfaceLayer::LAYER);
    // The glow is a child object with a layer of its own, so raising only the ring would leave the
    // glow behind the interface.
    EXPECT_EQ(use->_inventoryCircleEffect->transform().Find("Glow")->gameObject().layer(), OverInterfaceLayer::LAYER);
    EXPECT_EQ(use->_sceneCircleEffect->gameObject().layer(), 0) << "the room's circle stays among the room's sprites";

    // The lock moves after Show and the hint is not shown again, so the circle has to pick up the
    // target's position while it plays.
    lock->transform().SetPosition({-1, 4, 0});
    Frames(1);
    ExpectAt(use->_sceneCircleEffect.Get(), {-1, 4, 0}, "after the lock moved");
}

TEST_F(ItemHintsTest, CombineItemsHintPulsesOnBothCells) {
    // Key first, oil second: alpha belongs on cell 0 and beta on cell 1, so swapped circles would
    // fail.
    Give(*key);
    Give(*oil);
    combine->Show();
    Frames(1);
    ExpectAt(combine->_inventoryCircleEffectAlpha.Get(), CellPoint(Cell(0)), "alpha on the key");
    ExpectAt(combine->_inventoryCircleEffectBeta.Get(), CellPoint(Cell(1)), "beta on the oil");
    EXPECT_TRUE(combine->_inventoryCircleEffectAlpha->isPlaying());
    EXPECT_TRUE(combine->_inventoryCircleEffectBeta->isPlaying());
}

TEST_F(ItemHintsTest, SelectAndDragHintMarksTheCellAndTravelsThePath) {
    Give(*key);
    drag->Show();
    Frames(1);
    ExpectAt(drag->_inventoryCircleEffect.Get(), CellPoint(Cell(0)), "on the key's cell");
    EXPECT_EQ(drag->_inventoryCircleEffect->gameObject().layer(), OverInterfaceLayer::LAYER);
    EXPECT_TRUE(drag->_sceneCircleEffect->isPlaying());
    // The pass ends on the lock (within the last frame's step), then the way is shown again.
    Seconds(drag->_sceneCircleEffect->main.duration - 2 * FRAME);  // a frame went by after Show
    // Read just short of the full duration, because past it the circle is back at the start of its
    // path. That is also why the tolerance is 0.1 and not the 1e-4 used for circles at rest.
    const engine::Vec3 end = drag->_sceneCircleEffect->transform().position(), at = lock->transform().position();
    EXPECT_NEAR(end.x, at.x, 0.1f) << "at the end of the path";
    EXPECT_NEAR(end.y, at.y, 0.1f) << "at the end of the path";
}

// Drawn after the interface canvases, and by no camera's own pass.
TEST_F(ItemHintsTest, CellCirclesAreDrawnOverTheInterface) {
    std::string error;
    auto target = engine::SdlOffscreenTarget::Create(SCREEN_W, SCREEN_H, error);
    ASSERT_TRUE(target) << error;
    auto& renderer = world.GetSystem<engine::SceneRenderer>();
    Give(*key);
    use->Show();
    Frames(1);
    // The device is attached only for the frames to be drawn and detached right after. The target
    // is local to this test while the world belongs to the fixture and outlives it, so the
    // renderer must not keep the pointer.
    renderer.SetDevice(&target->device());
    Seconds(0.4f);
    renderer.SetDevice(nullptr);
    // The room camera's mask must lack the overlay bit, or the circles would be drawn a second
    // time in its own pass, beneath the interface.
    EXPECT_EQ(camera->cullingMask & (1u << OverInterfaceLayer::LAYER), 0u);
    EXPECT_EQ(world.GetSystem<OverInterfaceLayer>().drawnCount(), 2);  // the ring and its glow
    auto pixels = target->ReadPixels(error);
    ASSERT_TRUE(pixels) << error;
    // Something warm and bright over the cell (the bar here draws nothing of its own).
    const engine::Vec2 at = ScreenOf(Cell(0));
    // Counts pixels in an 81 by 81 square around the cell's centre, 6561 in total, so the 50
    // required are under one percent. A colour such as (255, 200, 80) counts, while white fails on
    // its blue of 255, so a plain bright background cannot pass for the circle.
    int warm = 0;
    for (int dy = -40; dy <= 40; ++dy)
        for (int dx = -40; dx <= 40; ++dx) {
            engine::Color32 c = pixels->GetPixel32(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
            warm += c.r > 200 && c.g > 120 && c.b < 150;
        }
    EXPECT_GT(warm, 50);
}

}  // namespace
