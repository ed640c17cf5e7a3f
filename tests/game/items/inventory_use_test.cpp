// Using items on the room's targets: by selecting a cell and tapping the target, and by dragging
// the cell onto it.
#include <gtest/gtest.h>

#include "inventory_fixture.hpp"

namespace inventory_test {
namespace {

// Sets up one small room for the tests: a target that accepts the key, and a bar with the key in
// the first cell and the coin in the second. Each test then acts through injected taps, drags or
// bar calls and reads the outcome from three places: the hooks the target recorded, the names held
// in the bar, and the anchored position of the cell. The table tests reuse this one room for their
// rows, so a row must leave the bar as it found it or restore it.
class UseTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        key = &MakeHiddenItem("Key");
        coin = &MakeHiddenItem("Coin");
        lock = &MakeTarget("Lock", {1, 2}, {key});
        lock->onUseSound = "Unlock";
        useHint = &MakeHint("UseKeyHint");
        lockHint = &MakeHint("LockHint");
        key->_useHint = useHint;
        lock->_hint = lockHint;
        Frames(1);
        // The order of giving fixes the cells: the key lands in cell 0 and the coin in cell 1, and
        // the tests address them by those numbers. Cells 2 and 3 stay empty.
        Give(*key);
        Give(*coin);
    }
    Entity* key = nullptr;
    Entity* coin = nullptr;
    Target* lock = nullptr;
    // Both hints belong to the world. TappingATargetUsesTheSelectedItem destroys and replaces
    // them, so these pointers and the ones in key and lock must change together.
    Game::Hints::HintAdapter* useHint = nullptr;
    Game::Hints::HintAdapter* lockHint = nullptr;
};

TEST_F(UseTest, TappingATargetUsesTheSelectedItem) {
    struct Case {
        const char* name;
        int selectedCell;  // -1: none
        bool removeOnUse;
        std::vector<std::string> hooks;
        std::vector<std::string> held;
        bool stillSelected;
        int sounds;
    };
    // Selection outlives a tap on the target as long as the item stays in its cell, whether it was
    // kept or refused. It ends when the item is used up.
    const std::vector<Case> cases = {
        {"the accepted item, used up", 0, true, {"used"}, {"-", "Coin", "-", "-"}, false, 1},
        {"the accepted item, kept", 0, false, {"used"}, {"Key", "Coin", "-", "-"}, true, 1},
        {"a wrong item", 1, true, {"invalid"}, {"Key", "Coin", "-", "-"}, true, 0},
        {"nothing selected", -1, true, {"without"}, {"Key", "Coin", "-", "-"}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lock->removeEntityOnUse = c.removeOnUse;
        lock->hooks.clear();
        // A kept or refused item leaves its cell selected, which would spoil the row with nothing
        // selected.
        bar->DeselectAll();
        if (c.selectedCell >= 0) Tap(Cell(c.selectedCell));
        // The sound of an earlier row may still count as playing, so only the difference across
        // this tap is compared.
        const int soundsBefore = Playing("Unlock");
        Tap({1, 2});
        EXPECT_EQ(lock->hooks, c.hooks);
        EXPECT_EQ(Held(), c.held);
        // The index test comes first, so Cell is not called with -1. That row then yields false,
        // as its table entry expects.
        EXPECT_EQ(c.selectedCell >= 0 && Cell(c.selectedCell).Selected(), c.stillSelected);
        EXPECT_EQ(Playing("Unlock") - soundsBefore, c.sounds);
        const bool used = c.hooks == std::vector<std::string>{"used"};
        EXPECT_EQ(useHint->IsSolved(), used);
        EXPECT_EQ(lockHint->IsSolved(), used);
        // Back to the starting bar for the next case.
        if (Cell(0).Empty()) Cell(0).PushEntity(key, true);
        // A row that uses the key solves both hints, and the later rows expect unsolved ones.
        // Fresh hints are made and linked to the key and the lock before the next frame runs.
        for (auto* hint : {useHint, lockHint}) world.DestroyImmediate(&hint->gameObject());
        useHint = &MakeHint("UseKeyHint");
        lockHint = &MakeHint("LockHint");
        key->_useHint = useHint;
        lock->_hint = lockHint;
        Frames(1);
    }
}

TEST_F(UseTest, AnItemDraggedOntoItsTargetIsUsedThere) {
    Tap(Cell(0));  // a selected cell lets go of its selection when dragged
    const engine::Vec2 start = Cell(0).rectTransform()->anchoredPosition();
    const engine::Vec2 from = ScreenOf(Cell(0));
    const engine::Vec2 to = ScreenOf(engine::Vec2{1, 2});
    input().InjectPointerDown(from);
    Frames(1);
    // Ten even steps, one frame each, with the release kept apart so the state in mid-drag can be
    // checked first.
    for (int i = 1; i <= 10; ++i) {
        input().InjectPointerMove(from + (to - from) * (static_cast<float>(i) / 10.0f));
        Frames(1);
    }
    EXPECT_FALSE(Cell(0).Selected());
    // The cell follows the finger, in canvas units (two to a pixel here).
    const engine::Vec2 moved = Cell(0).rectTransform()->anchoredPosition() - start;
    EXPECT_NEAR(moved.x, (to - from).x * 2.0f, 1.0f);
    EXPECT_NEAR(moved.y, (to - from).y * 2.0f, 1.0f);
    // Ten moves but at least nine reports: one move may pass without being reported as a drag.
    EXPECT_GE(log.drags, 9);
    EXPECT_EQ(log.lastDragEntity, key);
    // The reported position is in room units, not pixels: the finger over the lock reads as (1,
    // 2).
    EXPECT_NEAR(log.lastDragPosition.x, 1.0f, 1e-3f);
    EXPECT_NEAR(log.lastDragPosition.y, 2.0f, 1e-3f);
    input().InjectPointerUp(to);
    Frames(1);

    EXPECT_EQ(lock->hooks, (std::vector<std::string>{"used"}));
    EXPECT_EQ(Held(), (std::vector<std::string>{"-", "Coin", "-", "-"}));
    EXPECT_EQ(Cell(0).rectTransform()->anchoredPosition(), start);  // back in its place, empty
}

TEST_F(UseTest, ADropAnywhereElseBringsTheCellBack) {
    struct Case {
        const char* name;
        int cell;
        engine::Vec2 dropAt;
        std::vector<std::string> hooks;
    };
    // Neither row changes the bar, so the second starts from the same cells without any restoring.
    const std::vector<Case> cases = {
        {"outside every target", 0, {-2, -1}, {}},
        {"a wrong item on the target", 1, {1, 2}, {"invalid"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lock->hooks.clear();
        const engine::Vec2 start = Cell(c.cell).rectTransform()->anchoredPosition();
        DragToWorld(Cell(c.cell), c.dropAt);
        EXPECT_EQ(lock->hooks, c.hooks);
        EXPECT_EQ(Held(), (std::vector<std::string>{"Key", "Coin", "-", "-"}));
        EXPECT_EQ(Cell(c.cell).rectTransform()->anchoredPosition(), start);
        EXPECT_FALSE(Cell(c.cell).Selected());  // the release after a drag is no tap
    }
}

TEST_F(UseTest, AKeptItemDroppedOnItsTargetReturnsToItsCell) {
    // With removal off, the target still reports the use, but the key stays in cell 0, and the
    // cell must return with it rather than empty.
    lock->removeEntityOnUse = false;
    const engine::Vec2 start = Cell(0).rectTransform()->anchoredPosition();
    DragToWorld(Cell(0), {1, 2});
    EXPECT_EQ(lock->hooks, (std::vector<std::string>{"used"}));
    EXPECT_EQ(Cell(0).GetEntity(), key);
    EXPECT_EQ(Cell(0).rectTransform()->anchoredPosition(), start);
}

TEST_F(UseTest, AnEmptyCellIsNeitherDraggedNorTapped) {
    const engine::Vec2 start = Cell(3).rectTransform()->anchoredPosition();
    DragToWorld(Cell(3), {1, 2});
    // An empty list also rules out the "without" hook, so letting go over the lock did not count
    // as a tap with nothing selected.
    EXPECT_TRUE(lock->hooks.empty());
    EXPECT_EQ(log.drags, 0);
    EXPECT_EQ(Cell(3).rectTransform()->anchoredPosition(), start);
}

TEST_F(UseTest, TheBarEmptiedMidDragStillPutsTheCellBack) {
    const engine::Vec2 start = Cell(0).rectTransform()->anchoredPosition();
    const engine::Vec2 from = ScreenOf(Cell(0));
    input().InjectPointerDown(from);
    Frames(1);
    // Five moves of 40 pixels along y end at 200, the same point as the release below, so the bar
    // is emptied with the drag fully under way.
    for (int i = 1; i <= 5; ++i) {
        input().InjectPointerMove(from + engine::Vec2{0, 40.0f * static_cast<float>(i)});
        Frames(1);
    }
    bar->Cleanup();  // a level loads under the finger
    input().InjectPointerUp(from + engine::Vec2{0, 200});
    Frames(1);
    EXPECT_EQ(Cell(0).rectTransform()->anchoredPosition(), start);
    EXPECT_TRUE(lock->hooks.empty());
}

TEST_F(UseTest, OverlapPointFollowsTheCollider) {
    // The lock stands at (1, 2). A point 0.4 away on both axes hits and one 0.6 away in x misses,
    // while a z of 7 makes no difference.
    EXPECT_TRUE(lock->OverlapPoint({1.4f, 2.4f, 7}));
    EXPECT_FALSE(lock->OverlapPoint({1.6f, 2, 0}));
    Target& bare = world.CreateObject("Bare").AddComponent<Target>();
    EXPECT_FALSE(bare.OverlapPoint({0, 0, 0}));  // no collider: never hit
}

}  // namespace
}  // namespace inventory_test
