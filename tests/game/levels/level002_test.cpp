// Room 2's chain through real drags: where it is let go decides whether the door opens.
#include <gtest/gtest.h>

#include "game/hints/hint_adapter.hpp"
#include "game/levels/level002/level002_chain.hpp"
#include "room_fixture.hpp"

namespace room_test {
namespace {

using Game::Levels::Level002::Level002Chain;

class Level002Test : public RoomTest {
protected:
    int Level() const override { return 2; }
    Level002Chain& chain() { return RoomComponent<Level002Chain>("Chain"); }
    float ChainY() { return Room("Chain").transform().localPosition().y; }
    // Puts the chain at local y and lets go of it there (a press and release without a move).
    void LetGoAt(float y) {
        engine::Transform& t = Room("Chain").transform();
        t.SetLocalPosition({t.localPosition().x, y, t.localPosition().z});
        TapRoom("Chain");
    }
};

TEST_F(Level002Test, ReleasedExactlyAtTheBottomToleranceItUnlocksAndTheDoorOpensASecondLater) {
    EXPECT_TRUE(tutorial->Shown("Level002Drag"));
    Level002Chain& piece = chain();
    LetGoAt(piece.verticalLimits.x + piece.deltaPosition);
    EXPECT_TRUE(piece.pulled());
    EXPECT_FALSE(piece.enabled());
    EXPECT_GE(Playing("Unlock"), 1);
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/PullChain").IsSolved());

    Seconds(0.5f);
    EXPECT_NEAR(ChainY(), piece.verticalLimits.y, 1e-4f) << "it springs back in 0.4 s";
    EXPECT_FALSE(room()->doorsOpening());
    Seconds(0.55f);
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_EQ(StateOf(2), 2);
}

TEST_F(Level002Test, ReleasedSlightlyHigherItOnlySpringsBackSilentlyAndCanBePulledAgain) {
    Level002Chain& piece = chain();
    LetGoAt(piece.verticalLimits.x + piece.deltaPosition + 0.01f);
    EXPECT_FALSE(piece.pulled());
    EXPECT_EQ(Playing("Unlock"), 0);
    Seconds(1.5f);
    EXPECT_NEAR(ChainY(), piece.verticalLimits.y, 1e-4f);
    EXPECT_FALSE(room()->doorsOpening());
    EXPECT_FALSE(RoomComponent<Game::Hints::HintAdapter>("Hints/PullChain").IsSolved());

    // A real pull all the way down.
    DragFrom(PointOf("Chain"), {0, -2.0f});
    EXPECT_TRUE(piece.pulled());
    Seconds(1.1f);
    EXPECT_TRUE(room()->doorsOpening());
}

TEST_F(Level002Test, TheHintButtonOffersTheStepsInTheOrderAPlayerMeetsThem) {
    EXPECT_EQ(HintOrder(), (std::vector<std::string>{"PullChain"}));
}

}  // namespace
}  // namespace room_test
