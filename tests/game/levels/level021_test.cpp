// Room 21: the rings' snapping rules as a table, the shared sliding panel (it locks every tap while
// it moves, closes unsolved and opens again), then the picture solved with a real finger: a ring let
// go too far off stays, one near upright snaps, and the last one sends the panel away before the door.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/common/sliding_panel.hpp"
#include "game/levels/level021/level021_circle.hpp"
#include "game/levels/level021/level021_controller.hpp"
#include "game/levels/level021/level021_rings_model.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::SlidingPanel;
using Game::Levels::Level021::Level021Circle;
using Game::Levels::Level021::Level021Controller;
using Game::Levels::Level021::Level021RingsModel;

TEST(Level021RingsModelTest, SnapsWithinFifteenDegreesEitherWayAndCountsOnlyUpright) {
    struct Case {
        float degrees;
        bool snaps, upright;
    };
    // Angles are judged by their distance from the nearest full turn. 345.2 is 14.8 degrees short
    // of one and snaps, while 344.8 is 15.2 short and does not. 735 is two turns and exactly 15
    // degrees, so the limit itself still snaps. Upright is far narrower: 0.2 degrees off passes
    // and 14.9 does not. NaN must fail both tests.
    const Case cases[] = {
        {0, true, true},       {360, true, true},      {359.8f, true, true},  {14.9f, true, false},
        {-14.9f, true, false}, {345.2f, true, false},  {15.1f, false, false}, {344.8f, false, false},
        {180, false, false},   {735, true, false},     {-720, true, true},
        {std::numeric_limits<float>::quiet_NaN(), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Level021RingsModel::Snaps(c.degrees), c.snaps) << c.degrees;
        EXPECT_EQ(Level021RingsModel::Upright(c.degrees), c.upright) << c.degrees;
    }
    EXPECT_TRUE(Level021RingsModel::AllUpright({0, 359.9f, 0.2f}));
    EXPECT_FALSE(Level021RingsModel::AllUpright({0, 20}));
    // An empty list has to be refused explicitly, as a plain check that every ring is upright
    // would be true for it.
    EXPECT_FALSE(Level021RingsModel::AllUpright({})) << "no rings, no picture";
}

TEST(Level021TemplateTest, AMayaRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level021.json", Game::LevelController::LevelType::Maya,
                       {"OpenPicture", "TurnOuterRing", "TurnMiddleRing", "TurnInnerRing"});
}

class Level021Test : public RoomTest {
protected:
    int Level() const override { return 21; }
    // Outer, middle, inner: Turn chooses its grip radius by this index, so the order must not
    // change on its own.
    static constexpr const char* RINGS[] = {"Panel/Field/RingOuter", "Panel/Field/RingMiddle", "Panel/Field/RingInner"};

    SlidingPanel& panel() { return RoomComponent<SlidingPanel>("Panel"); }
    Level021Controller& picture() { return RoomComponent<Level021Controller>("Picture"); }
    Level021Circle& ring(int i) { return RoomComponent<Level021Circle>(RINGS[i]); }
    float Angle(int i) { return Level021RingsModel::FromUpright(ring(i).ownAngle()); }

    // A failed assertion in here leaves only this helper, and the calling test runs on. The wait
    // covers the whole slide, after which the rings take the finger.
    void OpenPanel() {
        TapRoom("Picture");
        Seconds(1.1f);
        ASSERT_EQ(panel().state(), SlidingPanel::State::Shown);
    }
    // Grips ring i half-way across its band and turns it by `degrees` (counter-clockwise positive)
    // in steps of at most 10 degrees, a frame each.
    void Turn(int i, float degrees, bool release = true) {
        const engine::Vec2 centre = Room(RINGS[i]).transform().position().XY();
        // One radius for each ring, chosen to land on its band; if the rings are resized in the
        // template these have to follow.
        const float radius = i == 0 ? 2.6f : i == 1 ? 1.55f : 0.7f;
        const float start = 45.0f;  // grip off the ray, where nothing else lies on top
        // Angles run counter-clockwise from straight up: 0 gives (0, 1) and 90 gives (-1, 0)
        // before scaling. The grip at 45 is therefore up and to the left of the centre.
        auto at = [&](float a) {
            const float r = a * 3.14159265f / 180.0f;
            return centre + engine::Vec2{-std::sin(r), std::cos(r)} * radius;
        };
        PressAt(at(start));
        // A turn of 25 degrees takes three moves of about 8.3, and a very small one still takes
        // two. Small moves keep the direction clear, which a single jump of half a turn would not.
        const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(degrees) / 10.0f)));
        for (int s = 1; s <= steps; ++s) MoveTo(at(start + degrees * static_cast<float>(s) / static_cast<float>(steps)));
        // The release is at the point of the last move, so letting go adds no turn of its own.
        if (release) ReleaseAt(at(start + degrees));
    }
    // Turns ring i the short way to `off` degrees from upright and lets go.
    void TurnTo(int i, float off) { Turn(i, off - Angle(i)); }
};

TEST_F(Level021Test, EveryAuthoredRingStartsWellOffUprightAndTurnsFreely) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Level021RingsModel::Snaps(ring(i).ownAngle())) << RINGS[i] << " must be turned to count";
        // The helpers turn rings both ways, so a rotation limit or a fixed direction on a ring
        // would stop some of these turns short.
        EXPECT_FALSE(ring(i).limitRotation) << RINGS[i];
        EXPECT_EQ(ring(i).direction, Game::Behaviours::RotateBehaviour::Direction::Any) << RINGS[i];
    }
    EXPECT_FALSE(Room("Panel/Field").activeSelf()) << "the panel waits at rest";
    EXPECT_NEAR(Room("Panel/Field").transform().localPosition().x, 10.0f, 1e-4f);
}

TEST_F(Level021Test, ThePanelLocksTapsWhileItMovesClosesUnsolvedAndOpensAgainWithTheRingsAsLeft) {
    TapRoom("Picture");
    EXPECT_GE(Playing("Zoom"), 1);
    EXPECT_EQ(panel().state(), SlidingPanel::State::Showing);
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Picture").enabled());
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/OpenPicture").IsSolved());
    Seconds(0.5f);
    // Half-way in, the close control and the rings take no taps.
    TapRoom("Panel/Field/Close");
    // Had this turn gone through, the ring would have gone from 70 to 30 degrees, still too far
    // off to snap back, so the check below would notice it.
    Turn(2, -40);
    Seconds(0.6f);
    EXPECT_EQ(panel().state(), SlidingPanel::State::Shown) << "the close tap during the move went nowhere";
    EXPECT_NEAR(Room("Panel/Field").transform().localPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(Angle(2), 70.0f, 0.5f) << "nor did the turn";
    EXPECT_FALSE(Room("Panel/InputLock").activeSelf());

    Turn(2, 30);  // 100 degrees off now: stays
    Seconds(0.6f);
    EXPECT_NEAR(Angle(2), 100.0f, 1.0f);

    // Closing with nothing solved must free the picture's collider again, which was switched off
    // when the panel was opened.
    TapRoom("Panel/Field/Close");
    EXPECT_EQ(panel().state(), SlidingPanel::State::Hiding);
    Seconds(1.1f);
    EXPECT_EQ(panel().state(), SlidingPanel::State::Rest);
    EXPECT_FALSE(Room("Panel/Field").activeSelf());
    EXPECT_FALSE(Room("Panel/Shadow").activeSelf());
    EXPECT_TRUE(RoomComponent<engine::Collider2D>("Picture").enabled()) << "the picture opens it again";

    OpenPanel();
    EXPECT_NEAR(Angle(2), 100.0f, 1.0f) << "the rings keep their angles";
    EXPECT_FALSE(panel().Show()) << "already out";
    EXPECT_FALSE(picture().completed());
}

TEST_F(Level021Test, RingsSnapOnlyNearUprightAndTheWholePictureSendsThePanelAwayBeforeTheDoor) {
    OpenPanel();
    TurnTo(0, 25);
    Seconds(0.6f);
    EXPECT_NEAR(Angle(0), 25.0f, 1.0f) << "25 degrees off is too far to snap";
    EXPECT_FALSE(RoomComponent<Game::Hints::HintAdapter>("Hints/TurnOuterRing").IsSolved());

    // This approaches upright from the negative side. The ring must still be on its way after 0.25
    // seconds and have arrived by 0.55, and it counts as upright only then.
    TurnTo(0, -12);
    Seconds(0.25f);
    EXPECT_FALSE(ring(0).upright()) << "still snapping";
    Seconds(0.3f);
    EXPECT_NEAR(Angle(0), 0.0f, 0.5f);
    EXPECT_TRUE(ring(0).upright());
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/TurnOuterRing").IsSolved());

    // An upright ring turned away again no longer counts.
    TurnTo(0, 40);
    TurnTo(1, 8);
    TurnTo(2, 5);
    Seconds(0.6f);
    // The other two rings were let go at 8 and 5 degrees and have had time to snap, but the outer
    // one stands at 40. Its hint was solved earlier, so completion has to go by the present angles
    // and not by what was once reached.
    EXPECT_FALSE(picture().completed());

    TurnTo(0, 3);
    Seconds(0.6f);
    ASSERT_TRUE(picture().completed());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(ring(i).enabled()) << RINGS[i] << " fixed";
    // Compares the pointers, so the picture has to show the very sprite object held as
    // completedSprite.
    EXPECT_EQ(RoomComponent<engine::SpriteRenderer>("Picture").sprite().get(), picture().completedSprite.get());
    // The wait above covers the snap but not the slide that follows it, so the panel is caught on
    // its way out. The door is due only when the panel is back at rest.
    EXPECT_EQ(panel().state(), SlidingPanel::State::Hiding);
    EXPECT_NE(StateOf(21), 2) << "the door waits for the panel";
    Seconds(1.1f);
    EXPECT_EQ(panel().state(), SlidingPanel::State::Rest);
    EXPECT_EQ(StateOf(21), 2);
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Picture").enabled()) << "solved: the picture stays shut";
}

}  // namespace
}  // namespace room_test
