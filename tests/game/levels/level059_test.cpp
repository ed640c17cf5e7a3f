// Room 59, made from other rooms' parts: the pull chain raises the shutter over the wall sketch, the
// lenses take no taps until the plank across them is slid off, the sketch's pattern is the one the
// lens panel wants (and it is not the start), and lighting it opens the door.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level017/level017_cell.hpp"
#include "game/levels/level017/level017_controller.hpp"
#include "game/levels/level017/level017_pattern_model.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level017::Level017Controller;

TEST(Level059TemplateTest, ADaVinciRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level059.json", Game::LevelController::LevelType::DaVinci,
                       {"PullChain", "SlidePlank", "LightLenses"});
}

// The sketch on the wall, row by row from the top (a sun: lit), as its picture draws it.
const std::vector<bool> SKETCH = {true, false, true, false, true, false, true, true, false};

class Level059Test : public RoomTest {
protected:
    int Level() const override { return 59; }
    Level017Controller& lenses() { return RoomComponent<Level017Controller>("Lenses"); }
    std::string Lens(int i) { return "Lenses/Lens" + std::to_string(i + 1); }
};

TEST_F(Level059Test, TheChainShowsTheSketchAndThePlankFreesTheLenses) {
    const float shutter = Room("Shutter").transform().localPosition().y;
    // Lenses under the glass and the plank take no taps.
    const bool wasOn = lenses().model()->isOn(0);
    TapRoom(Lens(0));
    Seconds(0.3f);
    EXPECT_EQ(lenses().model()->isOn(0), wasOn) << "a lens flipped through the plank and glass";

    DragFrom(PointOf("Chain"), {0, -1.2f}, 12);
    Seconds(2.2f);
    EXPECT_NEAR(Room("Shutter").transform().localPosition().y, shutter + 3.0f, 1e-3f) << "the shutter rose off the sketch";
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/PullChain").IsSolved());

    DragFrom(PointOf("Plank"), {0, -1.4f}, 12);
    Seconds(0.5f);
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Cover").enabled());
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/SlidePlank").IsSolved());
    TapRoom(Lens(0));
    Seconds(0.3f);
    EXPECT_NE(lenses().model()->isOn(0), wasOn);
}

TEST_F(Level059Test, TheSketchsPatternIsTheOneThePanelWantsAndLightingItOpensTheDoor) {
    std::vector<bool> start, required;
    for (const auto& cell : lenses().cells) {
        start.push_back(cell->startOn);
        required.push_back(cell->required);
    }
    EXPECT_EQ(required, SKETCH);
    EXPECT_NE(start, required) << "the panel must not start solved";

    DragFrom(PointOf("Plank"), {0, -1.4f}, 12);
    Seconds(0.5f);
    const std::vector<int> taps = lenses().model()->CellsToTap();
    for (int cell : taps) {
        EXPECT_EQ(StateOf(59), 1);
        TapRoom(Lens(cell));
        Seconds(0.3f);
    }
    EXPECT_TRUE(lenses().solved());
    Seconds(0.2f);
    EXPECT_EQ(StateOf(59), 2);
    EXPECT_TRUE(room()->doorsOpening());
}

}  // namespace
}  // namespace room_test
