// Room 31: the scorpion and the keys. The chain is proved finishable by its model; through real
// input: the scorpion attacks bare hands and wrong items every time and the vase cannot be tapped
// before it covers it; the vase dropped over it, then slid away, frees the black key; a key only
// fits the lock with its symbol; the three keys in (in any order) shift the locks and open the door.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics2d/collider_2d.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/items/entity.hpp"
#include "game/levels/level017/level017_rock.hpp"
#include "game/levels/level031/level031_black_key.hpp"
#include "game/levels/level031/level031_controller.hpp"
#include "game/levels/level031/level031_lock.hpp"
#include "game/levels/level031/level031_vase.hpp"
#include "game/puzzles/item_chain.hpp"
#include "game/puzzles/search.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level031::Level031BlackKey;
using Game::Levels::Level031::Level031Controller;
using Game::Levels::Level031::Level031Lock;
using Game::Levels::Level031::Level031Vase;

TEST(Level031TemplateTest, APirateRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level031.json", Game::LevelController::LevelType::Pirate,
                       {"TakeVase", "CoverScorpion", "SlideVase", "TakeBlackKey", "PutBlackKey", "TakeSeaKey", "PutSeaKey",
                        "PushBarrel", "TakeBrassKey", "PutBrassKey"});
}

TEST(Level031ChainTest, TheScorpionAndKeysChainCanBeFinished) {
    const auto chain = Game::Puzzles::ScorpionAndKeys();
    const auto found = Game::Puzzles::Solve(chain, chain.SolvedState());
    ASSERT_TRUE(found.solved);
    // The black key is free only once the vase has been dropped and slid away.
    auto state = chain.SolvedState();
    EXPECT_FALSE(chain.Available(state, chain.ActionIndex("pick key 0")));
    EXPECT_FALSE(chain.Available(state, chain.ActionIndex("slide the vase away")));
}

class Level031Test : public RoomTest {
protected:
    int Level() const override { return 31; }
    void Take(const std::string& path) {
        TapRoom(path);
        Seconds(2.0f);  // into the bar
    }
    void UseFirstItemOn(const std::string& target) {
        Tap("Screens/GameScreen/InventoryBar/Cells/Cell1/Slot");
        TapRoom(target);
    }
    bool Taps(const std::string& path) {
        auto* collider = Room(path).GetComponent<engine::Collider2D>();
        return Room(path).activeInHierarchy() && collider && collider->enabled();
    }
    // The vase from the shelf dropped over the scorpion and slid away: the black key is free.
    void FreeTheBlackKey() {
        Take("Shelf/Vase");
        UseFirstItemOn("Nook/BlackKey");
        Seconds(0.6f);
        TapRoom("Nook/Vase");
        Seconds(2.2f);
    }
};

TEST_F(Level031Test, TheScorpionAttacksEveryBareTapAndWrongItemAndTheVaseWaits) {
    auto& spot = RoomComponent<Level031BlackKey>("Nook/BlackKey");
    EXPECT_FALSE(Room("Nook/Vase").activeSelf()) << "the vase stands on the shelf";
    for (int tap = 1; tap <= 2; ++tap) {
        TapRoom("Nook/BlackKey");
        EXPECT_EQ(spot.attacks(), tap);
        EXPECT_GE(Playing("Snake"), 1);
        Seconds(0.6f);
    }
    EXPECT_TRUE(Room("Nook/BlackKey").activeSelf()) << "the key was not taken from under it";
    Take("Shelf/SeaKey");
    UseFirstItemOn("Nook/BlackKey");
    EXPECT_EQ(spot.attacks(), 3) << "a key it does not take";
    EXPECT_FALSE(spot.covered());
}

TEST_F(Level031Test, TheDroppedVaseHoldsTheKeyAndSlidAwayLeavesItFree) {
    Take("Shelf/Vase");
    UseFirstItemOn("Nook/BlackKey");
    auto& spot = RoomComponent<Level031BlackKey>("Nook/BlackKey");
    EXPECT_TRUE(spot.covered());
    EXPECT_FALSE(spot.enabled());
    EXPECT_TRUE(Room("Nook/Vase").activeSelf());
    EXPECT_FALSE(Taps("Nook/Vase")) << "still falling";
    Seconds(0.5f);
    EXPECT_GE(Playing("Place"), 1);
    EXPECT_TRUE(Taps("Nook/Vase"));
    EXPECT_NEAR(Room("Nook/Vase").transform().localPosition().y, 0.45f, 1e-3f);
    ASSERT_NE(Room("Nook").transform().Find("Vase/BlackKey"), nullptr) << "the key rides in the vase";
    EXPECT_FALSE(Taps("Nook/Vase/BlackKey")) << "not pickable under the vase";

    TapRoom("Nook/Vase");
    Seconds(1.05f);
    EXPECT_NEAR(Room("Nook/Vase").transform().localPosition().x, Level031Vase::SLIDE_X, 1e-3f);
    EXPECT_GE(Playing("Wind"), 1);
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/SlideVase").IsSolved()) << "slid by a tap";
    Seconds(1.1f);
    EXPECT_FALSE(Room("Nook/Vase").activeSelf());
    EXPECT_FALSE(Room("Nook/VaseShadow").activeSelf());
    EXPECT_FALSE(Room("Nook/Scorpion").activeSelf()) << "trapped under the vase";
    ASSERT_TRUE(Taps("Nook/BlackKey"));
    EXPECT_NEAR(Room("Nook/BlackKey").transform().localPosition().x, Level031Vase::SLIDE_X + 0.1f, 1e-3f);
    Take("Nook/BlackKey");
    EXPECT_FALSE(Room("Nook/BlackKey").activeSelf()) << "picked up";
}

TEST_F(Level031Test, AKeyFitsOnlyItsOwnLockAndAllThreeInAnyOrderOpenTheDoor) {
    FreeTheBlackKey();
    Take("Nook/BlackKey");
    UseFirstItemOn("LockSea");
    EXPECT_FALSE(RoomComponent<Level031Lock>("LockSea").Active()) << "the black key is not the sea lock's";
    Seconds(0.5f);
    TapRoom("LockBlack");  // the key stays selected after a lock refused it
    EXPECT_TRUE(RoomComponent<Level031Lock>("LockBlack").Active());
    Seconds(1.1f);
    EXPECT_GE(Playing("PlaceKey"), 1);

    TapRoom("BrassKey");
    Seconds(0.5f);
    EXPECT_TRUE(Room("BrassKey").activeSelf()) << "behind the barrel: the tap lands on the barrel";
    DragFrom(PointOf("Barrel"), {-2.0f, 0.0f});
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/PushBarrel").IsSolved());
    Take("BrassKey");
    UseFirstItemOn("LockBrass");
    Seconds(1.1f);
    EXPECT_FALSE(RoomComponent<Level031Controller>("Controller").completed()) << "one lock is left";

    const float seaX = Room("LockSea").transform().localPosition().x;
    const float blackX = Room("LockBlack").transform().localPosition().x;
    Take("Shelf/SeaKey");
    UseFirstItemOn("LockSea");
    Seconds(1.05f);
    EXPECT_TRUE(RoomComponent<Level031Controller>("Controller").completed());
    EXPECT_GE(Playing("Creak"), 1);
    Seconds(1.0f);  // the three locks have shifted by now
    EXPECT_NEAR(Room("LockBlack").transform().localPosition().x, blackX - 0.2f, 1e-3f);
    Seconds(1.0f);
    EXPECT_NEAR(Room("LockSea").transform().localPosition().x, seaX - 0.2f, 1e-3f);
    EXPECT_FALSE(room()->doorsOpening()) << "0.7 s after the last shift";
    Seconds(0.7f);
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_EQ(StateOf(31), 2);
}

}  // namespace
}  // namespace room_test
