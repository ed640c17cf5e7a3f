// Room 9: the spears lowered by a tap or by a drag to the bottom (a drag let go higher springs
// back), and the axe on the tree: while the spears stand it glances off and stays in the bar; with
// them down the tree shakes, falls and opens the door when it lands.
#include <gtest/gtest.h>

#include "engine/physics2d/collider_2d.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/items/entity.hpp"
#include "game/levels/level009/level009_spears.hpp"
#include "game/levels/level009/level009_tree.hpp"
#include "game/ui/inventory/ui_inventory.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level009::Level009Spears;
using Game::Levels::Level009::Level009Tree;

TEST(Level009TemplateTest, AnEnglandRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level009.json", Game::LevelController::LevelType::England,
                       {"LowerSpears", "TakeAxe", "FellTree"});
}

class Level009Test : public RoomTest {
protected:
    int Level() const override { return 9; }
    float SpearsY() { return Room("Spears").transform().localPosition().y; }
    Level009Spears& spears() { return RoomComponent<Level009Spears>("Spears"); }
    bool AxeInBar() {
        auto* axe = Room("Axe").GetComponent<Game::Items::Entity>();
        auto* bar = Game::UI::Inventory::UIInventory::Current(*world);
        return axe && bar && bar->CellWithEntity(axe);
    }
    void TakeAxe() {
        TapRoom("Axe");
        Seconds(2.0f);  // it flies into the bar
    }
    void UseAxeOnTree() {
        Tap("Screens/GameScreen/InventoryBar/Cells/Cell1/Slot");
        TapRoom("Tree");
    }
};

TEST_F(Level009Test, ATapOrADragToTheBottomLowersTheSpearsAndAShortDragSpringsBack) {
    EXPECT_TRUE(tutorial->shown.empty()) << "the room asks for no tutorial step";
    const float up = SpearsY();
    DragFrom(PointOf("Spears"), {0, -1.0f});  // 1.0 of the 1.7 down
    EXPECT_FALSE(spears().lowered());
    Seconds(0.5f);
    EXPECT_NEAR(SpearsY(), up, 1e-3f) << "back up in 0.4 s";

    struct Way {
        const char* name;
        bool tap;
    };
    for (const Way way : {Way{"tap", true}, Way{"drag", false}}) {
        SCOPED_TRACE(way.name);
        SetUp();  // the room afresh
        if (way.tap)
            TapRoom("Spears");
        else
            DragFrom(PointOf("Spears"), {0, -2.0f});
        EXPECT_TRUE(spears().lowered());
        EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/LowerSpears").IsSolved());
        Seconds(0.5f);
        EXPECT_NEAR(SpearsY(), spears().verticalLimits.x, 1e-3f);
        EXPECT_FALSE(RoomComponent<engine::Collider2D>("Spears").enabled());
        DragFrom(PointOf("Tree"), {0, 1.0f});
        EXPECT_NEAR(SpearsY(), spears().verticalLimits.x, 1e-3f) << "they stay down";
    }
}

TEST_F(Level009Test, TheAxeGlancesOffTheSpearsAndStaysThenFellsTheTreeOnceTheyAreDown) {
    Level009Tree& tree = RoomComponent<Level009Tree>("Tree");
    TakeAxe();
    ASSERT_TRUE(AxeInBar());
    const engine::Vec3 treeAt = Room("Tree").transform().localPosition();

    UseAxeOnTree();
    EXPECT_GE(Playing("Hit"), 1);
    Seconds(0.1f);
    EXPECT_NE(Room("Tree").transform().localPosition().XY(), treeAt.XY()) << "the tree shakes";
    Seconds(0.4f);
    EXPECT_EQ(Room("Tree").transform().localPosition().XY(), treeAt.XY());
    EXPECT_FALSE(tree.felled());
    EXPECT_TRUE(AxeInBar()) << "a blow that glances off does not use the axe up";
    EXPECT_FALSE(RoomComponent<Game::Hints::HintAdapter>("Hints/FellTree").IsSolved());
    EXPECT_FALSE(room()->doorsOpening());

    TapRoom("Spears");
    Seconds(0.5f);
    TapRoom("Tree");  // the axe is still the selected item
    EXPECT_TRUE(tree.felled());
    EXPECT_FALSE(AxeInBar()) << "the blow that fells it uses the axe up";
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Tree").enabled());
    Seconds(0.7f);  // the shake
    Seconds(0.3f);  // the wait before the fall
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/FellTree").IsSolved());
    Seconds(0.1f);
    EXPECT_GE(Playing("Tree"), 1);
    Seconds(1.7f);
    EXPECT_FALSE(room()->doorsOpening()) << "the door waits for the tree to land";
    Seconds(0.3f);
    EXPECT_TRUE(tree.fallen());
    EXPECT_NEAR(Room("Tree").transform().localEulerAngles().z, 360 + Level009Tree::FALL_ANGLE, 0.01f);
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_EQ(StateOf(9), 2);
}

}  // namespace
}  // namespace room_test
