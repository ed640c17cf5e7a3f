// Sliding pieces driven by real pointer input: limits, kept axes, end positions, the order of the
// hooks rooms rely on, and the movement sound's controller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "game/toolkit/drag_behaviour.hpp"
#include "toolkit_fixture.hpp"

namespace toolkit_test {
namespace {

using Game::Behaviours::DragBehaviour;
using DragDirection = DragBehaviour::Direction;
using Position = DragBehaviour::Position;

// A room's slider: records what the hooks see.
class Slider : public DragBehaviour {
public:
    struct Seen {
        std::string hook;
        engine::Vec3 targetAt;         // the target's local position when the hook ran
        engine::Vec3 initialPosition;  // _targetInitialPosition then
    };
    std::vector<Seen> seen;

protected:
    void Record(const char* hook) {
        seen.push_back({hook, dragTarget ? dragTarget->localPosition() : engine::Vec3{}, _targetInitialPosition});
    }
    void OnPointerDownEvent() override { Record("down"); }
    void OnPointerDownLateEvent() override { Record("downLate"); }
    void OnDragEvent() override { Record("drag"); }
    void OnPointerUpEvent() override { Record("up"); }
};

class DragBehaviourTest : public ToolkitTest {
protected:
    // A 1x1 slider at `start`, moving itself, limits -2..2 in x and -3..3 in y.
    Slider& MakeSlider(DragDirection direction, engine::Vec2 start = {}, std::string sound = "") {
        engine::GameObject& go = world.CreateObject("Slider");
        go.transform().SetLocalPosition({start, 0.5f});
        go.AddComponent<engine::BoxCollider2D>().size = {1, 1};
        Slider& slider = go.AddComponent<Slider>();
        slider.dragTarget = &go.transform();
        slider.dragDirection = direction;
        slider.horizontalLimits = {-2, 2};
        slider.verticalLimits = {-3, 3};
        slider.onDragSound = std::move(sound);
        Frames(1);  // Start
        return slider;
    }
};

TEST_F(DragBehaviourTest, TheTargetFollowsThePointerWithinItsLimitsOnTheAllowedAxes) {
    struct Case {
        DragDirection direction;
        engine::Vec2 pointerMove;
        engine::Vec2 expected;
    };
    const std::vector<Case> cases = {
        {DragDirection::Horizontal, {5, 0}, {2, 0}},    // stops at the right limit
        {DragDirection::Horizontal, {0, 5}, {0, 0}},    // straight up changes nothing
        {DragDirection::Horizontal, {-1.5f, 2}, {-1.5f, 0}},
        {DragDirection::Vertical, {5, 1}, {0, 1}},
        {DragDirection::Vertical, {0, -7}, {0, -3}},
        {DragDirection::Both, {5, 5}, {2, 3}},
        {DragDirection::Both, {-0.5f, 1.25f}, {-0.5f, 1.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("direction " + std::to_string(static_cast<int>(c.direction)) + ", pointer moved (" +
                     std::to_string(c.pointerMove.x) + ", " + std::to_string(c.pointerMove.y) + ")");
        Slider& slider = MakeSlider(c.direction);
        DragBy({0, 0}, c.pointerMove);
        const engine::Vec3 end = slider.transform().localPosition();
        EXPECT_NEAR(end.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(end.y, c.expected.y, 1e-4f);
        EXPECT_FLOAT_EQ(end.z, 0.5f);  // z never changes
        world.DestroyImmediate(&slider.gameObject());
    }
}

TEST_F(DragBehaviourTest, AGrabAnywhereOnThePieceMovesItByThePointersDisplacement) {
    // Grabbed off-centre and from a start away from 0: the piece keeps its offset to the finger.
    Slider& slider = MakeSlider(DragDirection::Both, {1, -1});
    DragBy({1.3f, -0.8f}, {-0.6f, 0.4f});
    EXPECT_NEAR(slider.transform().localPosition().x, 0.4f, 1e-4f);
    EXPECT_NEAR(slider.transform().localPosition().y, -0.6f, 1e-4f);
}

TEST_F(DragBehaviourTest, EndPositionsAreReportedWithinTheTolerance) {
    struct Case {
        float x;
        Position expected;
    };
    // deltaPosition 0.1 with limits -2..2.
    const std::vector<Case> cases = {
        {-1.95f, Position::Left}, {1.85f, Position::Middle}, {1.95f, Position::Right}, {0.0f, Position::Middle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("dragged to x = " + std::to_string(c.x));
        Slider& slider = MakeSlider(DragDirection::Horizontal);
        DragBy({0, 0}, {c.x, 0});
        EXPECT_NEAR(slider.transform().localPosition().x, c.x, 1e-4f);
        EXPECT_EQ(slider.GetHorizontalPosition(), c.expected);
        world.DestroyImmediate(&slider.gameObject());
    }

    Slider& vertical = MakeSlider(DragDirection::Vertical);
    DragBy({0, 0}, {0, -2.92f});
    EXPECT_EQ(vertical.GetVerticalPosition(), Position::Bottom);
    DragBy({0, -2.92f}, {0, 5.87f});
    EXPECT_EQ(vertical.GetVerticalPosition(), Position::Top);
    DragBy({0, 2.95f}, {0, -1});
    EXPECT_EQ(vertical.GetVerticalPosition(), Position::Middle);
}

TEST_F(DragBehaviourTest, HooksRunAroundTheRecordedStartAndEachMove) {
    Slider& slider = MakeSlider(DragDirection::Horizontal, {0.5f, 0});
    DragBy({0.5f, 0}, {1, 0}, 2);  // the first step passes the drag threshold
    DragBy({1.5f, 0}, {-0.5f, 0}, 1);

    std::vector<std::string> hooks;
    for (const auto& s : slider.seen) hooks.push_back(s.hook);
    EXPECT_EQ(hooks, (std::vector<std::string>{"down", "downLate", "drag", "drag", "up", "down", "downLate", "drag", "up"}));
    // Before the record the start is the last gesture's (none yet: zero); after it, this one's.
    EXPECT_FLOAT_EQ(slider.seen[0].initialPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(slider.seen[1].initialPosition.x, 0.5f);
    EXPECT_FLOAT_EQ(slider.seen[5].initialPosition.x, 0.5f);
    EXPECT_FLOAT_EQ(slider.seen[6].initialPosition.x, 1.5f);
    // The drag hook sees the target already moved.
    EXPECT_NEAR(slider.seen[2].targetAt.x, 1.0f, 1e-4f);
    EXPECT_NEAR(slider.seen[3].targetAt.x, 1.5f, 1e-4f);
    EXPECT_NEAR(slider.seen[7].targetAt.x, 1.0f, 1e-4f);
}

TEST_F(DragBehaviourTest, WithoutATargetDragsAreIgnored) {
    Slider& slider = MakeSlider(DragDirection::Both);
    slider.dragTarget.Reset();
    DragBy({0, 0}, {1, 1});
    EXPECT_EQ(slider.transform().localPosition(), (engine::Vec3{0, 0, 0.5f}));
    // Press and release still reach the room; nothing is recorded or moved in between.
    std::vector<std::string> hooks;
    for (const auto& s : slider.seen) hooks.push_back(s.hook);
    EXPECT_EQ(hooks, (std::vector<std::string>{"down", "up"}));
}

TEST_F(DragBehaviourTest, LimitsGivenTheWrongWayRoundAreReportedAndStillHold) {
    engine::LogCapture log(engine::LogLevel::Error);
    engine::GameObject& go = world.CreateObject("Plank");
    go.AddComponent<engine::BoxCollider2D>().size = {1, 1};
    Slider& slider = go.AddComponent<Slider>();
    slider.dragTarget = &go.transform();
    slider.dragDirection = DragDirection::Horizontal;
    slider.horizontalLimits = {2, -2};
    Frames(1);
    EXPECT_TRUE(log.Contains("horizontalLimits has its minimum 2"));
    DragBy({0, 0}, {4, 0});
    EXPECT_NEAR(go.transform().localPosition().x, 2.0f, 1e-4f);
}

TEST_F(DragBehaviourTest, TheMovementSoundFollowsTheDragAndIsLetGoWhenDisabled) {
    Slider& slider = MakeSlider(DragDirection::Horizontal, {-2, 0}, "Drag");
    Controller* sound = slider.dragSoundController();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->playOnMove());
    EXPECT_EQ(sound->GetName(), "Drag");

    Press({-2, 0});
    for (int i = 1; i <= 20; ++i) MoveTo({-2.0f + 0.2f * static_cast<float>(i), 0});
    EXPECT_GT(sound->currentMoveSpeed(), 0.5f);  // 0.2 units a step, times 20
    Release({2, 0});
    Seconds(1);
    EXPECT_LT(sound->currentMoveSpeed(), 0.01f);  // dies away after the release
    EXPECT_EQ(sound->GetState(), Controller::State::Busy);  // held while the piece lives

    slider.SetEnabled(false);
    EXPECT_EQ(slider.dragSoundController(), nullptr);
    int frames = 0;
    while (sound->GetState() == Controller::State::Busy && frames < 60 * 60) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(sound->GetState(), Controller::State::Idle);  // back in the pool once silent

    // Enabled again, the piece takes a controller of its own rather than feeding a pooled one.
    Controller* other = audio->PlaySound("KeyboardButton");
    slider.SetEnabled(true);
    ASSERT_NE(slider.dragSoundController(), nullptr);
    EXPECT_NE(slider.dragSoundController(), other);
    EXPECT_EQ(slider.dragSoundController()->GetName(), "Drag");
    EXPECT_TRUE(slider.dragSoundController()->playOnMove());
}

}  // namespace
}  // namespace toolkit_test
