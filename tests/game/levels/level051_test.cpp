// Room 51: the stone-and-skull chain proved finishable, then played through real input: the wall
// button gives the ruby a second after its press, the stone only breaks through when let go high
// over the cracked floor (otherwise it lands and can be lifted again), and the first gem set
// always fills the left eye, whichever gem it is; the second sinks the skull and opens the door.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics2d/collider_2d.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level051/level051_skull.hpp"
#include "game/levels/level051/level051_stone.hpp"
#include "game/levels/level051/level051_wall_button.hpp"
#include "game/puzzles/item_chain.hpp"
#include "game/puzzles/search.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level051::Level051Skull;
using Game::Levels::Level051::Level051Stone;

TEST(Level051TemplateTest, ADaVinciRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level051.json", Game::LevelController::LevelType::DaVinci,
                       {"PressButton", "TakeRuby", "SetRuby", "DropStone", "TakeSapphire", "SetSapphire"});
}

TEST(Level051ChainTest, TheChainFinishesFromEitherGemFirst) {
    const auto chain = Game::Puzzles::StoneAndSkull();
    const auto solved = Game::Puzzles::Solve(chain, chain.SolvedState());
    ASSERT_TRUE(solved.solved);
    // The stone first is as good as the button first.
    auto state = chain.Apply(chain.SolvedState(), chain.ActionIndex("drop the stone through the floor"));
    EXPECT_TRUE(Game::Puzzles::Solve(chain, state).solved);
}

class Level051Test : public RoomTest {
protected:
    int Level() const override { return 51; }
    engine::Vec3 StoneAt() { return Room("Stone").transform().localPosition(); }
    // Lifts the stone from where it lies to the room point `to` and lets go there.
    void DropStoneAt(engine::Vec2 to) {
        const engine::Vec2 from = PointOf("Stone");
        const engine::Vec3 start = StoneAt();
        DragFrom(from, to - start.XY());
    }
    void Take(const std::string& path) {
        TapRoom(path);
        Seconds(2.0f);  // into the bar
    }
    void UseFirstItemOnSkull() {
        Tap("Screens/GameScreen/InventoryBar/Cells/Cell1/Slot");
        TapRoom("Skull");
    }
    bool Tappable(const std::string& path) {
        auto* collider = Room(path).GetComponent<engine::Collider2D>();
        return Room(path).activeInHierarchy() && collider && collider->enabled();
    }
};

TEST_F(Level051Test, TheWallButtonGivesTheRubyASecondLater) {
    EXPECT_FALSE(Room("Ruby").activeSelf());
    TapRoom("WallButton");
    EXPECT_GE(Playing("StoneButton"), 1);
    EXPECT_TRUE(Room("WallButton/Pressed").activeSelf());
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("WallButton").enabled()) << "one press";
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/PressButton").IsSolved());
    Seconds(0.9f);
    EXPECT_FALSE(Room("Ruby").activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(Room("Ruby").activeSelf());
    EXPECT_TRUE(Room("WallButton").activeSelf()) << "still fading";
    Seconds(0.6f);
    EXPECT_FALSE(Room("WallButton").activeSelf());
}

// Where the stone is let go decides whether it breaks through: too far aside or too low, it lands
// on the floor with "Floor" and can be lifted again.
TEST_F(Level051Test, TheStoneBreaksThroughOnlyWhenLetGoHighOverTheCracks) {
    const float floorY = RoomComponent<Level051Stone>("Stone").verticalLimits.x;
    const engine::Vec3 rest = room()->transform().localPosition();
    for (engine::Vec2 miss : {engine::Vec2{2.5f, 3.0f}, engine::Vec2{-2.6f, 2.0f}, engine::Vec2{0.0f, 0.5f}}) {
        SCOPED_TRACE(::testing::Message() << "let go at " << miss.x << ", " << miss.y);
        DropStoneAt(miss);
        EXPECT_NEAR(StoneAt().x, miss.x, 0.05f);
        Seconds(0.45f);
        EXPECT_NEAR(StoneAt().y, floorY, 1e-3f) << "landed";
        EXPECT_TRUE(Room("Floor").activeSelf());
        EXPECT_FALSE(Room("Sapphire").activeSelf());
        EXPECT_TRUE(Tappable("Stone")) << "it can be lifted again";
        Seconds(0.5f);
    }
    DropStoneAt({1.0f, 1.0f});
    EXPECT_FALSE(Tappable("Stone")) << "no taps while it falls";
    Seconds(0.45f);
    EXPECT_LT(StoneAt().y, -9.9f);
    EXPECT_FALSE(Room("Floor").activeSelf());
    EXPECT_TRUE(Room("Sapphire").activeSelf());
    EXPECT_GE(Playing("Hit"), 1);
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/DropStone").IsSolved());
    EXPECT_FALSE(Tappable("Stone")) << "it stays down there";
    Seconds(0.6f);
    EXPECT_NEAR(room()->transform().localPosition().x, rest.x, 1e-3f) << "the shake ends where it began";
    EXPECT_NEAR(room()->transform().localPosition().y, rest.y, 1e-3f);
}

TEST_F(Level051Test, TheFirstGemSetFillsTheLeftEyeAndTheSecondOpensTheDoor) {
    DropStoneAt({0.0f, 2.0f});
    Seconds(1.0f);
    Take("Sapphire");
    UseFirstItemOnSkull();
    EXPECT_GE(Playing("Place"), 1);
    EXPECT_TRUE(Room("Skull/EyeLeft").activeSelf()) << "the sapphire came first, so it fills the left eye";
    EXPECT_FALSE(Room("Skull/EyeRight").activeSelf());
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/SetSapphire").IsSolved());

    TapRoom("WallButton");
    Seconds(1.2f);
    Take("Ruby");
    UseFirstItemOnSkull();
    EXPECT_TRUE(Room("Skull/EyeRight").activeSelf());
    EXPECT_EQ(RoomComponent<Level051Skull>("Skull").eyesFilled(), 2);
    Seconds(0.55f);
    EXPECT_GE(Playing("Activate"), 1);
    Seconds(3.3f);  // half a second's wait, then three seconds of sinking
    EXPECT_FALSE(room()->doorsOpening()) << "still sinking";
    Seconds(0.2f);
    EXPECT_NEAR(Room("Skull").transform().localPosition().y, Level051Skull::SINK_Y, 1e-3f);
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_EQ(StateOf(51), 2);
}

}  // namespace
}  // namespace room_test
