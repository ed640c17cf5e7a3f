// Picking items up into the bar through real taps: the fly-in and its timing, silent arrivals,
// picture fitting, a full bar, and a bar emptied while an item is still flying.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "inventory_fixture.hpp"

namespace inventory_test {
namespace {

TEST_F(InventoryTest, ATappedItemFliesIntoTheFirstFreeCellAndArrivesAfterItsFlight) {
    Entity& first = MakeItem("Key", {-2, 2});
    Entity& second = MakeItem("Coin", {2, -1}, {260, 130});
    Game::Hints::HintAdapter& hint = MakeHint("PickKeyHint");
    second._pickupHint = &hint;
    Frames(1);
    Give(first);

    Tap({2, -1});
    EXPECT_FALSE(second.gameObject().activeSelf());  // gone from the room at once
    EXPECT_EQ(Held(), (std::vector<std::string>{"Key", "Coin", "-", "-"}));
    EXPECT_TRUE(Cell(1).Locked());
    EXPECT_TRUE(hint.IsSolved());
    EXPECT_EQ(Playing("Pickup"), 1);
    EXPECT_EQ(log.Count("pickup Coin"), 1);
    EXPECT_EQ(log.Count("picked Coin"), 0);

    engine::Image& icon = *Cell(1).entityIconComponent.Get();
    EXPECT_TRUE(icon.enabled());
    EXPECT_EQ(icon.sprite(), second.GetDrawable());
    // Half a second in: twice the fitted size, over the middle of the screen.
    Seconds(0.5f);
    const engine::Vec2 middle = ScreenOf(engine::Vec2{0, 1});
    EXPECT_NEAR(icon.transform().position().x, middle.x, 1.0f);
    EXPECT_NEAR(icon.transform().position().y, middle.y, 1.0f);
    EXPECT_NEAR(icon.rectTransform()->sizeDelta().x, 260, 1.0f);
    EXPECT_NEAR(icon.rectTransform()->sizeDelta().y, 130, 1.0f);
    Cell(1).Select();
    EXPECT_FALSE(Cell(1).Selected());  // a cell with an item on its way cannot be selected

    Seconds(1.1f);  // 1.6 s: still settling
    EXPECT_TRUE(Cell(1).Locked());
    EXPECT_EQ(log.Count("picked Coin"), 0);
    Seconds(0.15f);
    EXPECT_FALSE(Cell(1).Locked());
    EXPECT_EQ(log.Count("picked Coin"), 1);
    EXPECT_NEAR(icon.transform().localPosition().x, 0, 1e-3f);
    EXPECT_NEAR(icon.transform().localPosition().y, 0, 1e-3f);
    EXPECT_NEAR(icon.rectTransform()->sizeDelta().x, 130, 1e-3f);
    EXPECT_NEAR(icon.rectTransform()->sizeDelta().y, 65, 1e-3f);
}

TEST_F(InventoryTest, TheIconStartsOverTheItemsPlaceInTheRoom) {
    MakeItem("Key", {-2, 2});
    Frames(1);
    Tap({-2, 2});
    // One frame of tweening has run since the pickup: the icon is still near the item.
    const engine::Vec2 item = ScreenOf(engine::Vec2{-2, 2});
    const engine::Vec3 icon = Cell(0).entityIconComponent->transform().position();
    EXPECT_NEAR(icon.x, item.x, 12.0f);
    EXPECT_NEAR(icon.y, item.y, 12.0f);
}

TEST_F(InventoryTest, PicturesAreFittedToTheCellKeepingTheirShape) {
    struct Case {
        engine::Vec2 picture;
        engine::Vec2 shown;
    };
    const std::vector<Case> cases = {
        {{260, 130}, {130, 65}}, {{100, 200}, {65, 130}}, {{200, 200}, {200, 200}},  // a square keeps its size
        {{90, 60}, {90, 60}},    // smaller than the cell: as drawn
        {{130, 40}, {130, 40}},  // exactly the cell's size along its long side
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("picture " + std::to_string(c.picture.x) + "x" + std::to_string(c.picture.y));
        Entity& item = MakeItem("Item", {0, 0}, c.picture);
        Frames(1);
        Give(item);
        UICell& cell = Cell(0);
        ASSERT_EQ(cell.GetEntity(), &item);
        const engine::Vec2 size = cell.entityIconComponent->rectTransform()->sizeDelta();
        EXPECT_NEAR(size.x, c.shown.x, 1e-3f);
        EXPECT_NEAR(size.y, c.shown.y, 1e-3f);
        EXPECT_EQ(cell.entityIconComponent->transform().localPosition(), (engine::Vec3{0, 0, 0}));
        cell.Clean();
    }
}

TEST_F(InventoryTest, TheInventoryPictureReplacesTheRoomSprite) {
    Entity& plain = MakeItem("Plain");
    Entity& drawn = MakeItem("Drawn", {1, 0}, {300, 300});
    drawn.inventoryIconDrawable = engine::AssetRef<engine::Sprite>(Picture(120, 60));
    Frames(1);
    EXPECT_EQ(plain.GetDrawable(), plain.GetComponent<engine::SpriteRenderer>()->sprite());
    Give(drawn);
    EXPECT_EQ(Cell(0).entityIconComponent->sprite(), drawn.inventoryIconDrawable.shared());
    EXPECT_NEAR(Cell(0).entityIconComponent->rectTransform()->sizeDelta().x, 120, 1e-3f);
}

TEST_F(InventoryTest, ASilentArrivalIsInPlaceAtOnceWithItsOwnSound) {
    Entity& quiet = MakeHiddenItem("Quiet");
    Entity& chime = MakeHiddenItem("Chime");
    chime.silenPickupSound = "Unlock";
    Frames(1);
    quiet.Pickup(true);
    // Placed, reported and unlocked before Pickup returns.
    EXPECT_FALSE(Cell(0).Locked());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"pickup-silent Quiet", "picked Quiet"}));
    EXPECT_EQ(Playing("Pickup"), 0);
    EXPECT_EQ(Playing("Unlock"), 0);
    chime.Pickup(true);
    EXPECT_EQ(Playing("Unlock"), 1);
    EXPECT_EQ(Playing("Pickup"), 0);
    EXPECT_EQ(Held(), (std::vector<std::string>{"Quiet", "Chime", "-", "-"}));
}

TEST_F(InventoryTest, WithTheBarFullATapTakesNothingAndAHandedItemWaitsInTheRoom) {
    std::vector<Entity*> fillers;
    for (int i = 0; i < CellCount(); ++i) fillers.push_back(&MakeHiddenItem("Filler" + std::to_string(i)));
    Entity& extra = MakeItem("Extra", {1, 1});
    Entity& handed = MakeHiddenItem("Handed");
    Frames(1);
    for (Entity* filler : fillers) filler->Pickup(true);
    log.lines.clear();

    Tap({1, 1});
    EXPECT_TRUE(extra.gameObject().activeSelf());
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(Playing("Pickup"), 0);

    engine::LogCapture warnings(engine::LogLevel::Warning);
    handed.Pickup(true);
    EXPECT_TRUE(handed.gameObject().activeSelf());  // not lost: shown in the room, to be taken later
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(warnings.Contains("the inventory is full"));

    // A cell frees up: the waiting item can be taken by a tap.
    Cell(2).Clean();
    Tap({1, 1});
    EXPECT_EQ(Cell(2).GetEntity(), &extra);
}

TEST_F(InventoryTest, AnItemPushedIntoAFilledCellTakesAFreeOneInstead) {
    Entity& held = MakeHiddenItem("Held");
    Entity& pushed = MakeHiddenItem("Pushed");
    Frames(1);
    Give(held);
    Cell(0).PushEntity(&pushed, true);
    EXPECT_EQ(Held(), (std::vector<std::string>{"Held", "Pushed", "-", "-"}));

    for (int i = 2; i < CellCount(); ++i) Give(MakeHiddenItem("Filler" + std::to_string(i)));
    Entity& late = MakeHiddenItem("Late");
    engine::LogCapture errors(engine::LogLevel::Error);
    Cell(0).PushEntity(&late, true);
    EXPECT_EQ(Cell(0).GetEntity(), &held);
    EXPECT_TRUE(late.gameObject().activeSelf());  // back in the room rather than lost
    EXPECT_TRUE(errors.Contains("the bar is full"));
}

TEST_F(InventoryTest, EmptyingTheBarDuringAFlyInCallsTheArrivalOff) {
    Entity& item = MakeItem("Key");
    Frames(1);
    Tap({0, 0});
    Seconds(0.8f);
    bar->Cleanup();
    EXPECT_TRUE(Cell(0).Empty());
    EXPECT_FALSE(Cell(0).Locked());
    EXPECT_FALSE(Cell(0).entityIconComponent->enabled());
    Seconds(2);
    EXPECT_EQ(log.Count("picked Key"), 0);
    EXPECT_FALSE(item.gameObject().activeSelf());  // it stays gone from the room
    // The cell takes the next item as usual.
    Entity& next = MakeItem("Next", {1, 0});
    Frames(1);
    Tap({1, 0});
    Seconds(1.8f);
    EXPECT_EQ(log.Count("picked Next"), 1);
    EXPECT_EQ(Cell(0).GetEntity(), &next);
}

}  // namespace
}  // namespace inventory_test
