// Room 38: through real input, the floor tile takes no press in the dark; the flask only wobbles
// the lens and stays in the bar; the tinder lights the fire one second after the lens's animation
// starts, the dark fades for two seconds and only then the tile can be pressed, which opens the
// door half a second later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level038/level038_lens.hpp"
#include "game/levels/level038/level038_tile.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level038::Level038Lens;
using Game::Levels::Level038::Level038Tile;

TEST(Level038TemplateTest, APirateRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level038.json", Game::LevelController::LevelType::Pirate,
                       {"TakeTinder", "UseTinder", "PressTile"});
}

class Level038Test : public RoomTest {
protected:
    int Level() const override { return 38; }
    // The wait lets the item reach the bar; UseCellOn needs it in its cell.
    void Take(const std::string& path) {
        TapRoom(path);
        Seconds(2.0f);
    }
    // Two taps: the first picks the item in the bar, the second uses it on the target. Cells count
    // from 1, and a lone item lies in cell 1.
    void UseCellOn(int cell, const std::string& target) {
        Tap("Screens/GameScreen/InventoryBar/Cells/Cell" + std::to_string(cell) + "/Slot");
        TapRoom(target);
    }
};

TEST_F(Level038Test, TheWrongItemAndTheDarkTileChangeNothing) {
    TapRoom("Tile");
    EXPECT_FALSE(RoomComponent<Level038Tile>("Tile").pressed()) << "hidden in the dark";
    Take("Flask");
    UseCellOn(1, "LensRig/Lens");
    Seconds(1.5f);
    auto& lens = RoomComponent<Level038Lens>("LensRig/Lens");
    EXPECT_FALSE(lens.lit());
    EXPECT_FALSE(Room("Brazier/Fire").activeSelf());
    // The lens must go on taking taps after a wrong item, or the tinder could no longer be used on
    // it.
    EXPECT_TRUE(RoomComponent<engine::Collider2D>("LensRig/Lens").enabled());
    EXPECT_NEAR(Room("LensRig/Lens").transform().localPosition().x, 0.0f, 1e-3f) << "the wobble has settled";
    EXPECT_TRUE(Room("Darkness").activeSelf());
    EXPECT_FALSE(RoomComponent<Game::Hints::HintAdapter>("Hints/UseTinder").IsSolved());
}

TEST_F(Level038Test, TheTinderLightsTheFireThenTheLiftedDarkFreesTheTile) {
    Take("Tinder");
    UseCellOn(1, "LensRig/Lens");
    // lit() turns true as soon as the tinder is accepted, about a second before the fire itself
    // appears.
    EXPECT_TRUE(RoomComponent<Level038Lens>("LensRig/Lens").lit());
    EXPECT_GE(Playing("Fireup"), 1);
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/UseTinder").IsSolved());
    Seconds(0.9f);
    EXPECT_FALSE(Room("Brazier/Fire").activeSelf()) << "not before one second";
    EXPECT_TRUE(Room("LensRig/Ray").activeSelf()) << "the lens focuses its ray";
    Seconds(0.2f);
    EXPECT_TRUE(Room("Brazier/Fire").activeSelf());
    // About 2.1 seconds have passed since the tinder was used. The fade began at 1 second and
    // lasts 2, so the alpha should be near the middle; the wide bounds only rule out a fade that
    // has not started or has already ended.
    Seconds(1.0f);
    const float half = RoomComponent<engine::SpriteRenderer>("Darkness").color().a;
    EXPECT_GT(half, 0.1f);
    EXPECT_LT(half, 0.9f);
    // A half-faded dark still keeps the tap from the tile, so being able to see the tile is not
    // enough.
    TapRoom("Tile");
    EXPECT_FALSE(RoomComponent<Level038Tile>("Tile").pressed()) << "still fading";

    // This brings the total to about 3.2 seconds, just past the 3 that the delay and the fade take
    // together.
    Seconds(1.1f);
    EXPECT_FALSE(Room("Darkness").activeSelf());
    TapRoom("Tile");
    auto& tile = RoomComponent<Level038Tile>("Tile");
    EXPECT_TRUE(tile.pressed());
    // Compares the sprite objects themselves, so the renderer must show the very picture the tile
    // holds as its pressed one.
    EXPECT_EQ(RoomComponent<engine::SpriteRenderer>("Tile").sprite().get(), tile.pressedSprite.shared().get());
    EXPECT_GE(Playing("Button"), 1);
    // The checks at 0.4 and 0.6 seconds after the press close in on the half-second delay from
    // both sides: the room's state is still 1 at the first and 2 at the second.
    Seconds(0.4f);
    EXPECT_EQ(StateOf(38), 1);
    Seconds(0.2f);
    EXPECT_EQ(StateOf(38), 2);
    EXPECT_TRUE(room()->doorsOpening());
}

}  // namespace
}  // namespace room_test
