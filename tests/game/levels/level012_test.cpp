// Room 12: the placing rule as a table, the authored offerings proved placeable, then the room
// through real input: offerings tapped out of order answer "Error" and stay, in order they fly to
// the altar, and the ball's bolts bring the chained lock down.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level012/level012_ball.hpp"
#include "game/levels/level012/level012_item.hpp"
#include "game/levels/level012/level012_placing_model.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

// The rule is checked twice: first on the bare placing model with hand-written requirement lists,
// then in the running room. The two halves meet where the authored requirement references are
// turned into the same kind of index list and given to PlacingOrder, so a room that could never be
// finished fails there without a single tap. The tests that tap move time on by fixed amounts, so
// their waits depend on how long the wobble, the flight and the bolts last.
TEST(Level012TemplateTest, AnEgyptRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level012.json", Game::LevelController::LevelType::Egypt,
                       {"PlacePlinth", "PlaceScarab", "PlaceBall"});
}

using Game::Levels::Level012::Level012Ball;
using Game::Levels::Level012::Level012Item;
using PlacingModel = Game::Levels::Level012::Level012PlacingModel;

TEST(Level012PlacingModelTest, AnItemGoesOnlyAfterTheOneItNeeds) {
    // Entry i holds the index of the item that must be placed before item i. Here item 0 is free,
    // 1 needs 0 and 2 needs 1, so only the order 0, 1, 2 gets all three down.
    PlacingModel model({PlacingModel::NONE, 0, 1});
    EXPECT_FALSE(model.CanPlace(2));
    EXPECT_FALSE(model.Place(1)) << "its requirement is not there yet";
    EXPECT_TRUE(model.Place(0));
    EXPECT_FALSE(model.Place(0)) << "placed twice";
    EXPECT_TRUE(model.Place(1));
    EXPECT_FALSE(model.AllPlaced());
    EXPECT_TRUE(model.Place(2));
    EXPECT_TRUE(model.AllPlaced());
    // An index past the three items is refused like any other bad move.
    EXPECT_FALSE(model.Place(9));
}

TEST(Level012PlacingModelTest, APlacingOrderExistsOnlyWithoutBrokenOrCircularLinks) {
    struct Case {
        const char* what;
        std::vector<int> requirements;
        // An empty optional means that no order places everything. Otherwise the exact sequence is
        // compared, so ties must come out lowest index first: for "two needing one", 0, 2, 1 would
        // also obey the links but fails here.
        std::optional<std::vector<std::size_t>> order;
    };
    // In the first row item 0 needs 1 and 1 needs 2, so the free item 2 leads and the result is 2,
    // 1, 0.
    const Case cases[] = {
        {"a chain listed backwards", {1, 2, PlacingModel::NONE}, std::vector<std::size_t>{2, 1, 0}},
        {"free items", {PlacingModel::NONE, PlacingModel::NONE}, std::vector<std::size_t>{0, 1}},
        {"two needing one", {PlacingModel::NONE, 0, 0}, std::vector<std::size_t>{0, 1, 2}},
        {"a ring", {1, 0}, std::nullopt},
        {"an item needing itself", {0}, std::nullopt},
        {"a link to a missing item", {PlacingModel::NONE, 5}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(PlacingModel::PlacingOrder(c.requirements), c.order) << c.what;
}

class Level012Test : public RoomTest {
protected:
    int Level() const override { return 12; }
    Level012Item& Item(const std::string& name) { return RoomComponent<Level012Item>(name); }
    engine::Vec3 Where(const std::string& name) { return Room(name).transform().localPosition(); }
};

TEST_F(Level012Test, TheAuthoredOfferingsCanAllBePlacedAndTheBallComesLast) {
    const std::vector<std::string> names = {"Plinth", "Scarab", "Orb"};
    std::vector<int> requirements;
    for (const std::string& name : names) {
        // Null means the offering needs nothing, and its index then stays NONE.
        const Level012Item* needed = Item(name).requirement.Get();
        int index = PlacingModel::NONE;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (needed == &Item(names[i])) index = static_cast<int>(i);
        // A requirement outside the three names would also leave NONE and pass for a free item in
        // PlacingOrder, so it has to be caught here.
        if (needed) {
            EXPECT_NE(index, PlacingModel::NONE) << name << " needs an item that is not an offering";
        }
        requirements.push_back(index);
    }
    const auto order = PlacingModel::PlacingOrder(requirements);
    // Stops the test here, because the next check reads through the optional.
    ASSERT_TRUE(order.has_value());
    // 2 is the position of "Orb" in names, so reordering that list changes this number.
    EXPECT_EQ(order->back(), 2u) << "the ball, which opens the door, needs everything else first";
    ASSERT_EQ(Item("Orb").onPlaced.calls().size(), 1u);
    EXPECT_EQ(Item("Orb").onPlaced.calls()[0].component.Get(), &RoomComponent<Level012Ball>("Orb"));
}

TEST_F(Level012Test, OfferingsTappedOutOfOrderAnswerErrorAndStayPut) {
    for (const char* name : {"Orb", "Scarab"}) {
        SCOPED_TRACE(name);
        const engine::Vec3 rest = Where(name);
        const float restAngle = Room(name).transform().localEulerAngles().z;
        TapRoom(name);
        EXPECT_GE(Playing("Error"), 1);
        // The pose to return to was read before the first tap, so an item that took its tilted
        // pose as its new rest would fail the checks below.
        TapRoom(name);  // again, mid-wobble
        Seconds(1.2f);
        EXPECT_FALSE(Item(name).placed());
        EXPECT_NEAR(Where(name).x, rest.x, 1e-4f);
        EXPECT_NEAR(Where(name).y, rest.y, 1e-4f);
        EXPECT_NEAR(Room(name).transform().localEulerAngles().z, restAngle, 1e-3f) << "the wobble ends where it began";
    }
    // Out of order after the plinth: the ball still needs the scarab.
    TapRoom("Plinth");
    TapRoom("Orb");
    EXPECT_FALSE(Item("Orb").placed());
    EXPECT_FALSE(RoomComponent<Level012Ball>("Orb").charged());
}

TEST_F(Level012Test, InOrderTheyFlyToTheAltarAndTheBallsBoltsBringTheLockDown) {
    TapRoom("Plinth");
    TapRoom("Scarab");  // at once: the plinth counts from its tap
    // placed() is already true right after the tap, while arrived() is checked only once the
    // flight has had its time.
    EXPECT_TRUE(Item("Scarab").placed());
    EXPECT_GE(Playing("Pick"), 1);
    Seconds(1.05f);
    for (const char* name : {"Plinth", "Scarab"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Item(name).arrived());
        EXPECT_NEAR(Where(name).x, Item(name).targetPosition.x, 1e-3f);
        EXPECT_NEAR(Where(name).y, Item(name).targetPosition.y, 1e-3f);
        EXPECT_NEAR(Room(name).transform().localEulerAngles().z, 0, 0.01f) << "turned upright";
    }
    EXPECT_GE(Playing("Place"), 1);
    EXPECT_EQ(RoomComponent<engine::SpriteRenderer>("Scarab").sprite(), Item("Scarab").targetSprite.shared());
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/PlaceScarab").IsSolved());

    TapRoom("Orb");
    Seconds(1.05f);
    Level012Ball& ball = RoomComponent<Level012Ball>("Orb");
    EXPECT_TRUE(ball.charged());
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/PlaceBall").IsSolved());
    Seconds(0.45f);  // 1.5 s after the tap: the glow is full and the first bolt strikes
    EXPECT_NEAR(RoomComponent<engine::SpriteRenderer>("Orb/Glow").color().a, 1.0f, 0.05f);
    // Four bolts, each at its own place, 0.5 s long and 0.6 s apart.
    for (std::size_t flash = 0; flash < 4; ++flash) {
        SCOPED_TRACE(flash);
        // One pass takes 0.1 + 0.45 + 0.05 = 0.6 s, the spacing of the bolts. Each bolt is
        // therefore looked at 0.1 s after it strikes and again at 0.55 s, just after its 0.5 s are
        // over.
        Seconds(0.1f);
        EXPECT_TRUE(Room("Lightning").activeSelf());
        EXPECT_NEAR(Room("Lightning").transform().localPosition().x, ball.lightingPositions[flash].x, 1e-4f);
        EXPECT_GE(Playing("Zap"), 1);
        if (flash == 3) {
            EXPECT_GE(Playing("Chain"), 1) << "the lock drops with the fourth";
        }
        Seconds(0.45f);
        EXPECT_FALSE(Room("Lightning").activeSelf());
        Seconds(0.05f);
    }
    // Four passes after the 1.5 s mark make 3.9 s since the tap. The fourth bolt struck at about
    // 3.3 s, and the doors must wait until the lock has finished falling.
    EXPECT_FALSE(room()->doorsOpening()) << "the lock is still falling";
    Seconds(0.6f);
    EXPECT_TRUE(ball.lockGone());
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_FALSE(Room("DoorChains").activeSelf());
    EXPECT_EQ(StateOf(12), 2);
}

}  // namespace
}  // namespace room_test
