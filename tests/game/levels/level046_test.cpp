// Room 46 (its order rules are the shared press-sequence model's, tested there): the authored
// combination against the engraved plate and the hints, then the shields pressed with real taps: a wrong one shakes the room for a second with every
// shield out of play, after which the order starts again and the whole order opens the door.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/collider_2d.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/hints/tap_hint.hpp"
#include "game/levels/level046/level046_controller.hpp"
#include "game/levels/level046/level046_shield.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level046::Level046Controller;
using Game::Levels::Level046::Level046Shield;

TEST(Level046TemplateTest, ASteampunkRoomWithOnePressHintPerStepOfTheOrder) {
    ExpectRoomTemplate("templates/levels/level046.json", Game::LevelController::LevelType::Steampunk,
                       {"Press1", "Press2", "Press3", "Press4", "Press5"});
}

class Level046Test : public RoomTest {
protected:
    int Level() const override { return 46; }
    static constexpr const char* NAMES[] = {"Sun", "Moon", "Star", "Drop"};
    Level046Controller& shields() { return RoomComponent<Level046Controller>("Shields"); }
    std::string Shield(int i) { return "Shields/" + std::string(NAMES[i]); }
    bool Pressable(int i) { return RoomComponent<engine::Collider2D>(Shield(i)).enabled(); }
};

TEST_F(Level046Test, TheCombinationIsSoundAndEachHintCirclesItsShieldInOrder) {
    EXPECT_TRUE(shields().order().Problems().empty());
    // The engraved plate reads star, sun, drop, sun, moon (the art script draws it from the same list).
    EXPECT_EQ(shields().shieldsCombination, (std::vector<int>{2, 0, 3, 0, 1}));
    for (size_t k = 0; k < shields().shieldsCombination.size(); ++k) {
        const std::string hint = "Press" + std::to_string(k + 1);
        EXPECT_EQ(RoomComponent<Game::Hints::TapHint>("Hints/" + hint)._targetTransform.Get(),
                  &Room(Shield(shields().shieldsCombination[k])).transform())
            << hint;
    }
}

TEST_F(Level046Test, AWrongShieldShakesTheRoomForASecondThenTheOrderStartsAgain) {
    const engine::Vec3 roomAt = room()->transform().localPosition();
    const float restY = Room(Shield(2)).transform().localPosition().y;
    TapRoom(Shield(2));
    EXPECT_GE(Playing("Shield"), 1);
    Seconds(0.1f);
    EXPECT_LT(Room(Shield(2)).transform().localPosition().y, restY - 0.1f) << "a pressed shield dips";
    TapRoom(Shield(0));
    EXPECT_EQ(shields().order().done(), 2);
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/Press2").IsSolved());
    Seconds(0.4f);
    EXPECT_NEAR(Room(Shield(2)).transform().localPosition().y, restY, 1e-4f) << "and springs back";

    TapRoom(Shield(1));  // the drop was due
    EXPECT_GE(Playing("Wind"), 1);
    EXPECT_FALSE(RoomComponent<Game::Hints::HintAdapter>("Hints/Press1").IsSolved()) << "the hints start over with the order";
    EXPECT_EQ(shields().order().done(), 0);
    EXPECT_TRUE(shields().shaking());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Pressable(i)) << NAMES[i];
    Seconds(0.3f);
    EXPECT_GT((room()->transform().localPosition() - roomAt).Length(), 1e-4f) << "the room shakes";
    TapRoom(Shield(2));
    EXPECT_EQ(shields().order().done(), 0) << "no taps while the room shakes";
    Seconds(0.8f);
    EXPECT_FALSE(shields().shaking());
    EXPECT_NEAR((room()->transform().localPosition() - roomAt).Length(), 0.0f, 1e-4f) << "the shake ends where it began";
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Pressable(i)) << NAMES[i];

    for (int s : {2, 0, 3, 0}) {
        TapRoom(Shield(s));
        Seconds(0.1f);
    }
    EXPECT_NE(StateOf(46), 2);
    TapRoom(Shield(1));
    EXPECT_TRUE(shields().order().completed());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Pressable(i)) << "a solved row takes no more presses: " << NAMES[i];
    EXPECT_EQ(StateOf(46), 2);
    EXPECT_TRUE(room()->doorsOpening());
}

}  // namespace
}  // namespace room_test
