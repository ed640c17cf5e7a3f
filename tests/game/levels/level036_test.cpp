// Room 36: the slider's three stops by nearest position, then through real input: a new stop swaps
// the sphere's picture while it is small ("Wind"), the same stop again changes nothing, a press
// during the run takes the slider over and quick slides end on the last stop's picture, the hint
// waits for all three pictures, and the code plate's keypad opens the door only with the digits in
// the chart's order.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/toolkit/keyboard_controller.hpp"
#include "game/levels/level036/level036_holocron.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level036::Level036Holocron;
using Stop = Level036Holocron::Stop;

TEST(Level036HolocronTest, ALetGoSliderRunsToTheNearestStop) {
    const engine::Vec2 limits{-1.1f, 1.2f};
    const struct {
        float x;
        Stop stop;
    } cases[] = {
        {1.2f, Stop::Right},   {0.7f, Stop::Right},  {0.6f, Stop::Middle}, {0.05f, Stop::Middle},
        {-0.5f, Stop::Middle}, {-0.6f, Stop::Left},  {-1.1f, Stop::Left},  {0.625f, Stop::Middle},  // a tie: the middle
    };
    for (const auto& c : cases) EXPECT_EQ(Level036Holocron::NearestStop(c.x, limits), c.stop) << "x " << c.x;
}

TEST(Level036TemplateTest, APirateRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level036.json", Game::LevelController::LevelType::Pirate,
                       {"SlideKnob", "EnterCode"});
}

class Level036Test : public RoomTest {
protected:
    int Level() const override { return 36; }
    Level036Holocron& holocron() { return RoomComponent<Level036Holocron>("Holocron/Rail/Knob"); }
    float KnobX() { return Room("Holocron/Rail/Knob").transform().localPosition().x; }
    // Drags the knob by dx world units and lets it settle.
    void Slide(float dx) {
        DragFrom(PointOf("Holocron/Rail/Knob"), {dx, 0});
        Seconds(0.5f);
    }
    const engine::Sprite* Shown() { return RoomComponent<engine::SpriteRenderer>("Holocron/Sphere").sprite().get(); }
    const engine::Sprite* Symbol(int i) { return holocron().symbols[static_cast<size_t>(i)].shared().get(); }
};

TEST_F(Level036Test, ANewStopSwapsThePictureWhileTheSphereIsSmall) {
    ASSERT_EQ(Shown(), Symbol(0)) << "the room starts at the right stop";
    const float fullScale = Room("Holocron/Sphere").transform().localScale().x;

    DragFrom(PointOf("Holocron/Rail/Knob"), {-1.0f, 0});  // let go nearer the middle
    EXPECT_GE(Playing("Wind"), 1);
    Seconds(0.1f);
    EXPECT_LT(Room("Holocron/Sphere").transform().localScale().x, fullScale * 0.7f);
    EXPECT_EQ(Shown(), Symbol(0)) << "swapped only once small";
    Seconds(0.5f);
    EXPECT_EQ(Shown(), Symbol(1));
    EXPECT_NEAR(Room("Holocron/Sphere").transform().localScale().x, fullScale, 1e-3f);
    EXPECT_NEAR(KnobX(), Level036Holocron::MIDDLE_X, 1e-3f);

    Seconds(2.0f);  // the sound has ended
    Slide(0.3f);    // let go short of the right end: back to the middle, no change
    EXPECT_NEAR(KnobX(), Level036Holocron::MIDDLE_X, 1e-3f);
    EXPECT_EQ(Playing("Wind"), 0);
    EXPECT_EQ(Shown(), Symbol(1));

    Slide(-5.0f);  // past the left end: held at it
    EXPECT_NEAR(KnobX(), holocron().horizontalLimits.x, 1e-3f);
    EXPECT_EQ(Shown(), Symbol(2));
}

TEST_F(Level036Test, QuickSlidesEndOnThePictureOfTheLastStop) {
    const float fullScale = Room("Holocron/Sphere").transform().localScale().x;
    DragFrom(PointOf("Holocron/Rail/Knob"), {-1.15f, 0}, 3);  // to the middle
    DragFrom(PointOf("Holocron/Rail/Knob"), {-1.15f, 0}, 3);  // on to the left while the sphere is still small
    Seconds(0.6f);
    EXPECT_EQ(holocron().stop(), Stop::Left);
    EXPECT_EQ(Shown(), Symbol(2));
    EXPECT_NEAR(Room("Holocron/Sphere").transform().localScale().x, fullScale, 1e-3f) << "grown back, not left small";
}

TEST_F(Level036Test, TheHintWaitsForAllThreePicturesAndTheDoorForTheChartsOrder) {
    auto& hint = RoomComponent<Game::Hints::HintAdapter>("Hints/SlideKnob");
    auto hintEnd = [&] { return Room("Hints/SlideKnob/To").transform().position().x; };
    const float railX = Room("Holocron/Rail").transform().position().x;
    EXPECT_NEAR(hintEnd(), railX + Level036Holocron::MIDDLE_X, 1e-3f) << "the hint drags to the middle first";
    Slide(-5.0f);  // straight to the left end, past the middle
    EXPECT_FALSE(hint.IsSolved()) << "the middle picture is still unseen";
    EXPECT_NEAR(hintEnd(), railX + Level036Holocron::MIDDLE_X, 1e-3f);
    Slide(1.15f);
    EXPECT_TRUE(hint.IsSolved());

    auto* pad = room()->gameObject().GetComponentInChildren<Game::Components::KeyboardController>(true);
    ASSERT_NE(pad, nullptr);
    auto typeCode = [&](const std::string& code) {
        for (char c : code) TapRoom(std::string("Keyboard(Clone)/Key") + c);
    };
    TapRoom("CodePlate");
    Seconds(1.1f);
    typeCode("492");  // the digits in the slider's order, right to left
    EXPECT_TRUE(pad->locked()) << "a wrong code";
    Seconds(2.5f);
    TapRoom("Keyboard(Clone)/Close");
    Seconds(1.2f);
    EXPECT_EQ(StateOf(36), 1);
    EXPECT_TRUE(RoomComponent<engine::Collider2D>("CodePlate").enabled()) << "the plate calls the keypad again";

    TapRoom("CodePlate");
    Seconds(1.1f);
    typeCode("249");  // wave, star, moon: the chart's route
    Seconds(0.6f);
    EXPECT_EQ(StateOf(36), 2);
    EXPECT_TRUE(room()->doorsOpening());
}

}  // namespace
}  // namespace room_test
