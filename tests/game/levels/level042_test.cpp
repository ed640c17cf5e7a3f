// Room 42 through real input: the lid opens the box and closes again once the magnifier is taken,
// which puts the magnifier in the hand; its glass shows the enlarged fine print only while it is
// pressed, the part shown following it over the room; the keypad beside the door opens the door
// only with the code engraved on the plate, and the magnifier is used up then.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level042/level042_box.hpp"
#include "game/levels/level042/level042_keyboard.hpp"
#include "game/levels/level042/level042_lens.hpp"
#include "game/toolkit/keyboard_controller.hpp"
#include "game/ui/inventory/ui_inventory.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level042::Level042Box;
using Game::Levels::Level042::Level042Keyboard;
using Game::Levels::Level042::Level042Lens;

TEST(Level042TemplateTest, ASteampunkRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level042.json", Game::LevelController::LevelType::Steampunk,
                       {"OpenBox", "TakeMagnifier", "ReadPlate", "EnterCode"});
}

TEST(Level042LensTest, TheViewOffsetFollowsTheWorldPosition) {
    struct Case {
        engine::Vec3 at;
        engine::Vec2 offset;
    };
    const Case cases[] = {
        {{0, 0, 0}, {4.3f / 9.6f, 0.31f}},
        {{-4.3f, -3.1f, 5}, {0, 0}},  // z plays no part
        {{3.0f, 1.8f, 0}, {7.3f / 9.6f, 0.49f}},
    };
    for (const Case& c : cases) {
        const engine::Vec2 got = Level042Lens::ViewOffset(c.at);
        EXPECT_NEAR(got.x, c.offset.x, 1e-5f);
        EXPECT_NEAR(got.y, c.offset.y, 1e-5f);
    }
}

class Level042Test : public RoomTest {
protected:
    int Level() const override { return 42; }
    bool Solved(const std::string& hint) { return RoomComponent<Game::Hints::HintAdapter>("Hints/" + hint).IsSolved(); }
    Level042Lens& lens() { return RoomComponent<Level042Lens>("Lens"); }
    engine::SpriteRenderer& view() { return RoomComponent<engine::SpriteRenderer>("Lens/View"); }
    // The first wait lets the lid open, since the magnifier in the case is inactive while the lid
    // is shut. The second covers its way into the bar; the lens is inactive until the magnifier
    // has been taken, so callers can press it only after this.
    void TakeMagnifier() {
        TapRoom("Lid");
        Seconds(0.4f);
        TapRoom("Case/Magnifier");
        Seconds(2.0f);
    }
};

TEST_F(Level042Test, TheLidOpensAndClosesAgainOnceTheMagnifierIsInTheBar) {
    auto& box = RoomComponent<Level042Box>("Lid");
    EXPECT_FALSE(Room("Case/Magnifier").activeSelf()) << "under the lid";
    EXPECT_FALSE(Room("Lens").activeSelf());
    TapRoom("Lid");
    EXPECT_GE(Playing("Table"), 1);
    EXPECT_TRUE(Solved("OpenBox"));
    Seconds(0.35f);
    EXPECT_NEAR(Room("Lid").transform().localPosition().x, box.openedPosition.x, 1e-3f);
    EXPECT_FALSE(Room("Lens").activeSelf()) << "not in hand before it is taken";
    TapRoom("Case/Magnifier");
    Seconds(2.0f);
    EXPECT_TRUE(Solved("TakeMagnifier"));
    EXPECT_TRUE(box.closedAgain());
    // closedAgain() already holds at this point, but the lid may still be sliding, so its position
    // is compared only after another 0.35 s.
    Seconds(0.35f);
    EXPECT_NEAR(Room("Lid").transform().localPosition().x, box.closedPosition.x, 1e-3f);
    EXPECT_TRUE(Room("Lens").activeSelf());
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Lid").enabled()) << "the box's part is over";
}

TEST_F(Level042Test, TheGlassShowsTheEnlargedPartUnderItOnlyWhilePressed) {
    TakeMagnifier();
    Frames(2);
    EXPECT_FALSE(Room("Lens/View").activeSelf());
    // Read once before the press; the later pointer positions are offsets from this point, so the
    // handle should travel as far as the pointer does.
    const engine::Vec2 grip = PointOf("Lens");
    PressAt(grip);
    EXPECT_TRUE(lens().viewing());
    EXPECT_TRUE(Room("Lens/View").activeSelf());
    // Over the engraved plate: the glass hangs under the handle.
    const engine::Vec2 plate = Room("Plate").transform().position().XY();
    const engine::Vec2 handle = Room("Lens").transform().position().XY();
    // The glass hangs GLASS_DROP below the handle, so the handle has to end that far above the
    // plate for the glass to be centred on it.
    const engine::Vec2 to = plate + engine::Vec2{0, Level042Lens::GLASS_DROP} - handle;
    // Twelve even steps make this a real drag instead of one jump. The last step has the factor 12
    // / 12, so the pointer ends exactly at grip + to, where it is released later.
    for (int i = 1; i <= 12; ++i) MoveTo(grip + to * (static_cast<float>(i) / 12.0f));
    const engine::Vec3 at = lens().RoomPosition();
    EXPECT_NEAR(Room("Lens").transform().position().x, plate.x, 1e-3f);
    EXPECT_NEAR(Room("Lens").transform().position().y - Level042Lens::GLASS_DROP, plate.y, 1e-3f);
    const engine::Vec3 platePlace = room()->transform().InverseTransformPoint(Room("Plate").transform().position());
    EXPECT_NEAR(view().textureOffset.x, Level042Lens::ViewOffset(at).x, 1e-5f);
    EXPECT_NEAR(view().textureOffset.y, Level042Lens::ViewOffset(at).y, 1e-5f);
    // The unit square the view shows is centred on the plate, in the picture's 9.6 x 10 units of the
    // room (wherever the room sits in the world).
    EXPECT_NEAR((view().textureOffset.x + view().textureScale.x / 2) * 9.6f - 4.8f, platePlace.x, 1e-3f);
    // Offset plus half the scale is the middle of the shown part as a fraction of the picture;
    // times 10 minus 5 turns it into room units. With the handle at y = 0 the offset is 0.31, and
    // half of a one-unit view adds 0.05, so 0.36 becomes -1.4.
    EXPECT_NEAR((view().textureOffset.y + view().textureScale.y / 2) * 10.0f - 5.0f, platePlace.y, 1e-3f);
    // Checked before the release, so the hint has to be solved while the glass is still held over
    // the plate.
    EXPECT_TRUE(Solved("ReadPlate"));
    ReleaseAt(grip + to);
    EXPECT_FALSE(lens().viewing());
    EXPECT_FALSE(Room("Lens/View").activeSelf());
}

TEST_F(Level042Test, OnlyTheEngravedCodeOpensTheDoorAndUsesUpTheMagnifier) {
    TakeMagnifier();
    auto* pad = room()->gameObject().GetComponentInChildren<Game::Components::KeyboardController>(true);
    ASSERT_NE(pad, nullptr);
    // The codes typed below are literals, so a changed password in the room fails here first, with
    // a clear cause.
    EXPECT_EQ(pad->validPassword, "5836");
    auto typeCode = [&](const std::string& code) {
        // Each character is added to the key's name, so '5' taps "Keyboard(Clone)/Key5".
        for (char c : code) TapRoom(std::string("Keyboard(Clone)/Key") + c);
    };
    TapRoom("KeypadPlate");
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("KeypadPlate").enabled());
    // The keypad gets time to appear before its keys are tapped; the second call below waits just
    // as long.
    Seconds(1.1f);
    // The right digits in reverse order, so a check that ignored the order of the digits would be
    // caught here.
    typeCode("6385");
    Seconds(2.5f);
    TapRoom("Keyboard(Clone)/Close");
    Seconds(1.2f);
    EXPECT_TRUE(RoomComponent<engine::Collider2D>("KeypadPlate").enabled()) << "the hidden keypad can be called again";
    EXPECT_EQ(StateOf(42), 1);
    auto* bar = Game::UI::Inventory::UIInventory::Current(*world);
    ASSERT_NE(bar, nullptr);
    // The cell is looked up by this entity's address, so the same reference serves before and
    // after the door opens: first some cell must hold it, later none may.
    auto& magnifier = RoomComponent<Game::Items::Entity>("Case/Magnifier");
    EXPECT_NE(bar->CellWithEntity(&magnifier), nullptr);

    TapRoom("KeypadPlate");
    Seconds(1.1f);
    typeCode("5836");
    // Shorter than the 2.5 s after the wrong code: within 0.6 s of the last key the door state
    // must already have gone from 1 to 2.
    Seconds(0.6f);
    EXPECT_TRUE(RoomComponent<Level042Keyboard>("KeypadPlate").opened());
    EXPECT_EQ(StateOf(42), 2);
    EXPECT_TRUE(Solved("EnterCode"));
    EXPECT_EQ(bar->CellWithEntity(&magnifier), nullptr) << "used up";
    EXPECT_FALSE(Room("Lens").activeSelf());
}

}  // namespace
}  // namespace room_test
