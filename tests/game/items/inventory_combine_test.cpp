// Selecting cells and combining items, by taps on the cells and automatically as items arrive.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "inventory_fixture.hpp"

namespace inventory_test {
namespace {

TEST_F(InventoryTest, TapsMoveTheSelectionBetweenFilledCells) {
    Entity& key = MakeHiddenItem("Key");
    Entity& coin = MakeHiddenItem("Coin");
    Frames(1);
    Give(key);
    Give(coin);
    log.lines.clear();

    Tap(Cell(0));
    EXPECT_TRUE(Cell(0).Selected());
    EXPECT_TRUE(Cell(0).selectionView->activeSelf());
    Tap(Cell(1));  // moves the selection
    EXPECT_FALSE(Cell(0).Selected());
    EXPECT_FALSE(Cell(0).selectionView->activeSelf());
    EXPECT_TRUE(Cell(1).Selected());
    Tap(Cell(3));  // an empty cell leaves it
    EXPECT_TRUE(Cell(1).Selected());
    Tap(Cell(1));  // the selected cell lets go
    EXPECT_FALSE(Cell(1).Selected());
    EXPECT_EQ(bar->SelectedCell(), nullptr);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"select Key", "deselect Key", "select Coin", "deselect Coin"}));
}

// Two items that merge, each with a result of its own; `listing` says whose combine list names the other.
class CombineTest : public InventoryTest {
protected:
    enum Listing { FirstListsSecond, SecondListsFirst, Both };

    void Prepare(Listing listing) {
        first = &MakeHiddenItem("First");
        second = &MakeHiddenItem("Second");
        firstResult = &MakeHiddenItem("FirstResult");
        secondResult = &MakeHiddenItem("SecondResult");
        first->combineResult = firstResult;
        second->combineResult = secondResult;
        firstResult->silenPickupSound = "Combine";
        secondResult->silenPickupSound = "Combine";
        if (listing != SecondListsFirst) first->combineWith.push_back(second);
        if (listing != FirstListsSecond) second->combineWith.push_back(first);
        Frames(1);
    }
    Entity* first = nullptr;
    Entity* second = nullptr;
    Entity* firstResult = nullptr;
    Entity* secondResult = nullptr;
};

TEST_F(CombineTest, SelectingOneAndTappingTheOtherGivesTheTappedItemsResult) {
    struct Case {
        const char* name;
        Listing listing;
        bool selectFirst;  // select First's cell, tap Second's; else the other way round
        std::vector<std::string> held;
    };
    const std::vector<Case> cases = {
        // The selected item's list has to name the tapped one; the tapped one gives its result.
        {"first lists second, first selected", FirstListsSecond, true, {"SecondResult", "-", "-", "-"}},
        {"first lists second, second selected", FirstListsSecond, false, {"First", "Second", "-", "-"}},
        {"both list, first selected", Both, true, {"SecondResult", "-", "-", "-"}},
        {"both list, second selected", Both, false, {"FirstResult", "-", "-", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c.listing);
        // Silently handed over: no automatic merge happens on the way in.
        Give(*first);
        Give(*second);
        ASSERT_EQ(Held(), (std::vector<std::string>{"First", "Second", "-", "-"}));
        Tap(Cell(c.selectFirst ? 0 : 1));
        const int combineSounds = Playing("Combine");
        Tap(Cell(c.selectFirst ? 1 : 0));
        EXPECT_EQ(Held(), c.held);
        const bool merged = c.held[0] != "First";
        if (merged) {
            // In place at once, with the result's own sound and no fly-in.
            EXPECT_FALSE(Cell(0).Locked());
            EXPECT_EQ(Cell(0).entityIconComponent->transform().localPosition(), (engine::Vec3{0, 0, 0}));
            EXPECT_EQ(Playing("Combine") - combineSounds, 1);
            EXPECT_EQ(bar->SelectedCell(), nullptr);
            EXPECT_FALSE(first->gameObject().activeSelf());
            EXPECT_FALSE(second->gameObject().activeSelf());
        } else {
            EXPECT_TRUE(Cell(c.selectFirst ? 1 : 0).Selected());  // the selection moved instead
        }
        bar->Cleanup();
        for (Entity* e : {first, second, firstResult, secondResult}) world.DestroyImmediate(&e->gameObject());
        Frames(1);
    }
}

TEST_F(CombineTest, WhenTheTappedItemGivesNothingTheSelectedOnesResultIsTaken) {
    Prepare(FirstListsSecond);
    second->combineResult.Reset();
    Give(*first);
    Give(*second);
    Tap(Cell(0));
    Tap(Cell(1));
    EXPECT_EQ(Held(), (std::vector<std::string>{"FirstResult", "-", "-", "-"}));

    // Neither gives anything: no merge (nothing is lost), the selection moves.
    bar->Cleanup();
    Entity& a = MakeHiddenItem("A");
    Entity& b = MakeHiddenItem("B");
    a.combineWith.push_back(&b);
    Frames(1);
    Give(a);
    Give(b);
    engine::LogCapture errors(engine::LogLevel::Error);
    Tap(Cell(0));
    Tap(Cell(1));
    EXPECT_EQ(Held(), (std::vector<std::string>{"A", "B", "-", "-"}));
    EXPECT_TRUE(Cell(1).Selected());
    EXPECT_TRUE(errors.Contains("neither has a combineResult"));
}

TEST_F(CombineTest, AnItemFlyingInMergesWithItsPartnerOnceItHasLanded) {
    struct Case {
        const char* name;
        Listing listing;
        const char* result;
    };
    // The result comes from the item whose list names the other, whichever arrived first.
    const std::vector<Case> cases = {
        {"the waiting item lists the new one", FirstListsSecond, "FirstResult"},
        {"the new item lists the waiting one", SecondListsFirst, "SecondResult"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c.listing);
        log.lines.clear();
        Give(*first);
        second->gameObject().SetActive(true);
        second->transform().SetPosition({0, 0, 0});
        Frames(1);
        Tap({0, 0});
        Seconds(1.6f);  // still settling
        EXPECT_EQ(Held(), (std::vector<std::string>{"First", "Second", "-", "-"}));
        Seconds(0.2f);
        EXPECT_EQ(Held(), (std::vector<std::string>{c.result, "-", "-", "-"}));
        EXPECT_EQ(log.Count("picked Second"), 1);
        bar->Cleanup();
        for (Entity* e : {first, second, firstResult, secondResult}) world.DestroyImmediate(&e->gameObject());
        Frames(1);
    }
}

TEST_F(CombineTest, ASilentArrivalWaitsForTheNextArrivalToMerge) {
    struct Case {
        const char* name;
        Listing listing;
        const char* result;
    };
    // The new item is locked during its own pass, whichever side names the other.
    const std::vector<Case> cases = {
        {"the waiting item lists the new one", FirstListsSecond, "FirstResult"},
        {"the new item lists the waiting one", SecondListsFirst, "SecondResult"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c.listing);
        Give(*first);
        Give(*second);
        EXPECT_EQ(Held(), (std::vector<std::string>{"First", "Second", "-", "-"}));

        Entity& other = MakeItem("Other", {1, 1});
        Frames(1);
        Tap({1, 1});
        Seconds(1.8f);  // once Other lands, the bar combines what it can
        EXPECT_EQ(Held(), (std::vector<std::string>{c.result, "-", "Other", "-"}));
        bar->Cleanup();
        for (Entity* e : {first, second, firstResult, secondResult, &other}) world.DestroyImmediate(&e->gameObject());
        Frames(1);
    }
}

TEST_F(CombineTest, AResultLandingInTheFreedCellGoesOnCombining) {
    Prepare(FirstListsSecond);
    // The first merge's result in turn merges with a third item further along the bar.
    Entity& placeholder = MakeHiddenItem("Placeholder");
    Entity& third = MakeHiddenItem("Third");
    Entity& final = MakeHiddenItem("Final");
    firstResult->combineWith.push_back(&third);
    firstResult->combineResult = &final;
    Frames(1);
    Give(*first);
    Give(placeholder);
    Give(third);
    Cell(1).Clean();  // Second will land between First and Third
    second->gameObject().SetActive(true);
    Frames(1);
    Tap(engine::Vec2{3, 3});
    Seconds(1.8f);
    EXPECT_EQ(Held(), (std::vector<std::string>{"Final", "-", "-", "-"}));
}

TEST_F(CombineTest, AnItemListingItselfDoesNotMergeAlone) {
    Prepare(FirstListsSecond);
    first->combineWith = {first};
    Give(*first);
    MakeItem("Other", {1, 1});
    Frames(1);
    Tap({1, 1});
    Seconds(1.8f);
    EXPECT_EQ(Held(), (std::vector<std::string>{"First", "Other", "-", "-"}));
}

}  // namespace
}  // namespace inventory_test
