// Room 39: the snap rule at its edge, the authored pieces proved placeable (each target inside the
// piece's drag limits, distinct, and not already within reach at the start), then through real
// input: a piece let go short of its place stays where it fell, one let go within a unit snaps
// upright and locks, and the door opens only after the whole picture has slid away.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/hints/hint_adapter.hpp"
#include "game/levels/level039/level039_controller.hpp"
#include "game/levels/level039/level039_picture_part.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level039::Level039Controller;
using Game::Levels::Level039::Level039PicturePart;

TEST(Level039PicturePartTest, APieceSnapsWithinOneUnitOfItsPlace) {
    const engine::Vec2 place{0.6f, -0.8f};
    const struct {
        engine::Vec2 at;
        bool snaps;
    } cases[] = {
        {{0.6f, -0.8f}, true}, {{1.6f, -0.8f}, true}, {{0.6f, 0.2f}, true}, {{1.3f, -0.1f}, true},
        {{1.62f, -0.8f}, false}, {{1.35f, -0.05f}, false}, {{-0.6f, -0.8f}, false},  // the neighbouring quarter
    };
    for (const auto& c : cases)
        EXPECT_EQ(Level039PicturePart::Snaps(c.at, place), c.snaps) << c.at.x << ", " << c.at.y;
}

TEST(Level039TemplateTest, APirateRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level039.json", Game::LevelController::LevelType::Pirate,
                       {"PlaceTopLeft", "PlaceTopRight", "PlaceBottomLeft", "PlaceBottomRight"});
}

const std::vector<std::string> PIECES = {"TopLeft", "TopRight", "BottomLeft", "BottomRight"};

class Level039Test : public RoomTest {
protected:
    int Level() const override { return 39; }
    Level039PicturePart& Part(const std::string& name) { return RoomComponent<Level039PicturePart>("Picture/" + name); }
    engine::Vec3 Local(const std::string& name) { return Room("Picture/" + name).transform().localPosition(); }
    // Drags the piece so that it is let go `offset` (picture units) from its place.
    void DropNearPlace(const std::string& name, engine::Vec2 offset, float settle = 0.6f) {
        const engine::Vec2 picture = Room("Picture").transform().position().XY();
        const engine::Vec2 target = picture + Part(name).requiredPosition + offset;
        const engine::Vec2 from = Room("Picture/" + name).transform().position().XY();
        DragFrom(from, target - from);
        Seconds(settle);
    }
};

TEST_F(Level039Test, EveryAuthoredPieceCanReachItsOwnPlace) {
    auto& controller = RoomComponent<Level039Controller>("Picture");
    ASSERT_EQ(controller.parts.size(), PIECES.size());
    std::vector<engine::Vec2> places;
    for (const std::string& name : PIECES) {
        SCOPED_TRACE(name);
        auto& part = Part(name);
        const engine::Vec2 place = part.requiredPosition;
        EXPECT_GE(place.x, part.horizontalLimits.x);
        EXPECT_LE(place.x, part.horizontalLimits.y);
        EXPECT_GE(place.y, part.verticalLimits.x);
        EXPECT_LE(place.y, part.verticalLimits.y);
        EXPECT_FALSE(Level039PicturePart::Snaps(Local(name).XY(), place)) << "already home at the start";
        EXPECT_GT(std::fabs(Room("Picture/" + name).transform().localEulerAngles().z), 5.0f) << "it lies askew";
        for (const engine::Vec2 other : places) EXPECT_GT(std::hypot(place.x - other.x, place.y - other.y), 1.0f);
        places.push_back(place);
    }
}

TEST_F(Level039Test, ShortOfItsPlaceAPieceStaysWithinAUnitItSnapsAndLocks) {
    DropNearPlace("TopRight", {1.1f, 0});
    EXPECT_FALSE(Part("TopRight").placed());
    const engine::Vec3 fell = Local("TopRight");
    EXPECT_NEAR(fell.x, Part("TopRight").requiredPosition.x + 1.1f, 0.05f) << "it stays where it was let go";

    DropNearPlace("TopRight", {0.7f, -0.6f}, 0.0f);
    auto& part = Part("TopRight");
    EXPECT_TRUE(part.placed());
    EXPECT_GE(Playing("PaperPlace"), 1);
    Seconds(0.6f);
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/PlaceTopRight").IsSolved());
    EXPECT_NEAR(Local("TopRight").x, part.requiredPosition.x, 1e-3f);
    EXPECT_NEAR(Local("TopRight").y, part.requiredPosition.y, 1e-3f);
    const float angle = Room("Picture/TopRight").transform().localEulerAngles().z;
    EXPECT_NEAR(std::remainder(angle, 360.0f), 0.0f, 0.01f) << "upright";

    DragFrom(Room("Picture/TopRight").transform().position().XY(), {2.0f, -2.0f});
    Seconds(0.3f);
    EXPECT_NEAR(Local("TopRight").x, part.requiredPosition.x, 1e-3f) << "locked";
}

TEST_F(Level039Test, TheWholePictureSlidesAwayThenTheDoorOpens) {
    for (const std::string& name : PIECES) DropNearPlace(name, {0.3f, 0.2f}, name == PIECES.back() ? 0.0f : 0.6f);
    auto& controller = RoomComponent<Level039Controller>("Picture");
    ASSERT_TRUE(controller.completed());
    Seconds(0.9f);  // not quite a second after the last drop
    EXPECT_NEAR(Room("Picture").transform().localPosition().x, 0.0f, 1e-3f);
    EXPECT_EQ(StateOf(39), 1);
    Seconds(0.2f);
    EXPECT_GE(Playing("Wind"), 1);
    Seconds(1.0f);
    EXPECT_NEAR(Room("Picture").transform().localPosition().x, Level039Controller::AWAY_X, 1e-3f);
    EXPECT_EQ(StateOf(39), 2);
    EXPECT_TRUE(room()->doorsOpening());
}

}  // namespace
}  // namespace room_test
