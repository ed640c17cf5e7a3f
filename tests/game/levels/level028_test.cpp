// Room 28: the authored chain (bullets and locks) proved finishable, then through real input: the
// bullets stay put until the revolver and the first bullet free them, the drawer shows the
// revolver as it slides, each shot gives the empty revolver back, and the door opens when the last
// lock has faded, about two seconds after its shot.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics2d/collider_2d.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/items/entity.hpp"
#include "game/levels/level028/level028_box.hpp"
#include "game/levels/level028/level028_controller.hpp"
#include "game/levels/level028/level028_lock.hpp"
#include "game/levels/level028/level028_revolver.hpp"
#include "game/puzzles/item_chain.hpp"
#include "game/puzzles/search.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level028::Level028Controller;
using Game::Levels::Level028::Level028Lock;
using Game::Levels::Level028::Level028Revolver;

TEST(Level028TemplateTest, AMayaRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level028.json", Game::LevelController::LevelType::Maya,
                       {"OpenDrawer", "TakeRevolver", "TakeFirstBullet", "ShootPlankLock", "TakeBullet", "ShootDoorLock"});
}

class Level028Test : public RoomTest {
protected:
    int Level() const override { return 28; }
    // Tells whether a tap could reach the object, without making one. An inactive parent counts as
    // not pickable, and so does a missing collider, which is tested before it is read.
    bool Pickable(const std::string& path) {
        auto* collider = Room(path).GetComponent<engine::Collider2D>();
        return Room(path).activeInHierarchy() && collider && collider->enabled();
    }
    // The long wait matters for the order of steps: UseFirstItemOn finds the loaded revolver in
    // the first cell only once the bullet has arrived and been combined with it.
    void Take(const std::string& path) {
        TapRoom(path);
        Seconds(2.5f);  // into the bar (and combined)
    }
    // Selects the item in the first cell, then taps the target. It does not wait afterwards, so
    // callers can measure times from the shot.
    void UseFirstItemOn(const std::string& target) {
        Tap("Screens/GameScreen/InventoryBar/Cells/Cell1/Slot");
        TapRoom(target);
    }
};

TEST_F(Level028Test, TheAuthoredBulletsAreEnoughForTheLocks) {
    auto& freer = RoomComponent<Level028Revolver>("Revolver");
    // The first bullet is not among bulletsColliders, so it is added by hand: 1 and the one other
    // bullet make 2, for the plank lock and the door lock.
    const int bullets = 1 + static_cast<int>(freer.bulletsColliders.size());
    const int locks = static_cast<int>(RoomComponent<Level028Controller>("Controller").locks.size());
    EXPECT_EQ(bullets, locks) << "one bullet a lock, none over";
    const auto chain = Game::Puzzles::RevolverAndLocks(bullets, locks);
    EXPECT_TRUE(Game::Puzzles::Solve(chain, chain.SolvedState()).solved);
    for (const auto& lock : RoomComponent<Level028Controller>("Controller").locks) {
        // Both checks stop the test, since the lines after them follow the pointer and read the
        // first entity.
        ASSERT_TRUE(lock);
        ASSERT_EQ(lock->entities.size(), 1u);
        EXPECT_EQ(lock->entities[0].Get(), &RoomComponent<Game::Items::Entity>("LoadedRevolver"));
        // The loaded revolver is used up by each lock, which is why every lock needs a bullet of
        // its own.
        EXPECT_TRUE(lock->removeEntityOnUse);
    }
}

TEST_F(Level028Test, TheBulletsWaitForTheRevolverAndTheFirstBullet) {
    EXPECT_FALSE(Pickable("FirstBullet"));
    EXPECT_FALSE(Pickable("Bullet"));
    EXPECT_FALSE(Room("Chest/Drawer/Revolver").activeSelf()) << "in the shut drawer";
    // Taps the bullet while it is not yet pickable. The half second gives a wrongly accepted tap
    // time to show.
    TapRoom("FirstBullet");
    Seconds(0.5f);
    EXPECT_TRUE(Room("FirstBullet").activeSelf()) << "not taken";

    TapRoom("Chest/Drawer");
    EXPECT_GE(Playing("OpenDrawer"), 1);
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/OpenDrawer").IsSolved());
    // Checked right after the tap, before any wait, because the revolver appears so early in the
    // slide.
    EXPECT_FALSE(Room("Chest/Drawer/Revolver").activeSelf()) << "shown only 0.05 s into the slide";
    Seconds(0.1f);
    EXPECT_TRUE(Room("Chest/Drawer/Revolver").activeSelf());
    Seconds(0.3f);
    EXPECT_NEAR(Room("Chest/Drawer").transform().localPosition().x, Game::Levels::Level028::Level028Box::OPEN_X, 1e-3f);
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Chest/Drawer").enabled());

    // The bullets are freed in two stages: taking the revolver frees the first bullet, and taking
    // that one frees the other.
    Take("Chest/Drawer/Revolver");
    EXPECT_TRUE(Pickable("FirstBullet"));
    EXPECT_FALSE(Pickable("Bullet")) << "not before the first bullet";
    Take("FirstBullet");
    EXPECT_TRUE(Pickable("Bullet"));
    // With the bullets free the component has nothing left to do, and it is off.
    EXPECT_FALSE(RoomComponent<Level028Revolver>("Revolver").enabled());
}

TEST_F(Level028Test, EachShotReturnsTheEmptyRevolverAndTheLastFadedLockOpensTheDoor) {
    TapRoom("Chest/Drawer");
    Seconds(0.5f);
    Take("Chest/Drawer/Revolver");
    Take("FirstBullet");
    UseFirstItemOn("PlankLock");
    EXPECT_TRUE(RoomComponent<Level028Lock>("PlankLock").shot());
    EXPECT_TRUE(Room("RevolverShot").activeSelf());
    // The shooting revolver is placed relative to the lock it is used on, 1.5 units to its right.
    EXPECT_NEAR(Room("RevolverShot").transform().position().x, Room("PlankLock").transform().position().x + 1.5f, 1e-3f);
    Seconds(0.75f);
    EXPECT_GE(Playing("Shot"), 1);
    // By now 2.75 s have passed since the shot, so the lock has faded and the plank has gone with
    // it.
    Seconds(2.0f);  // the empty revolver is back in the bar by now
    EXPECT_FALSE(Room("PlankLock").activeSelf());
    EXPECT_FALSE(Room("Plank").activeSelf());
    EXPECT_FALSE(room()->doorsOpening()) << "one lock is left";

    // Works only because the first shot gave the empty revolver back: the bullet needs it in the
    // bar to combine with.
    Take("Bullet");  // loads the returned revolver
    UseFirstItemOn("DoorLock");
    ASSERT_TRUE(RoomComponent<Level028Lock>("DoorLock").shot());
    // The two waits bracket the opening: the door is still shut 1.9 s after the shot and opening
    // at 2.1 s. A change to the fade time has to keep within these limits or move them.
    Seconds(1.9f);
    EXPECT_FALSE(room()->doorsOpening()) << "still fading";
    Seconds(0.2f);
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_EQ(StateOf(28), 2);
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/ShootDoorLock").IsSolved());
}

}  // namespace
}  // namespace room_test
