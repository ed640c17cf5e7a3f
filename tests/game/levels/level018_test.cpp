// Room 18: the chain that lifts the slab off the key, the torch that drops the shield from the
// lock (a table of release angles), and the key used on the lock, which opens the door (the lock is
// room 5's Level005Lock), in either order of chain and torch.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/physics2d/collider_2d.hpp"
#include "game/core/events_manager.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level018/level018_chain.hpp"
#include "game/levels/level018/level018_torch.hpp"
#include "game/progression/level_events.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level018::Level018Chain;
using Game::Levels::Level018::Level018Torch;

class Level018Test : public RoomTest {
protected:
    int Level() const override { return 18; }
    float Y(const std::string& path) { return Room(path).transform().localPosition().y; }
    float TorchAngle() { return RoomComponent<Level018Torch>("Torch").GetNormalizedAngle(); }
    bool Solved(const std::string& hint) { return RoomComponent<Game::Hints::HintAdapter>("Hints/" + hint).IsSolved(); }

    // Presses on the flame and sweeps the finger about the torch's pivot by `degrees` (negative:
    // clockwise), then lets go.
    void TurnTorch(float degrees) {
        const engine::Vec2 pivot = Room("Torch").transform().position().XY();
        const float radius = 1.4f;
        auto at = [&](float angle) {
            const float r = angle * std::numbers::pi_v<float> / 180.0f;
            return pivot + engine::Vec2{radius * std::cos(r), radius * std::sin(r)};
        };
        PressAt(at(90.0f));
        const int steps = 16;
        for (int i = 1; i <= steps; ++i) MoveTo(at(90.0f + degrees * static_cast<float>(i) / steps));
        ReleaseAt(at(90.0f + degrees));
    }
    // The room loaded again, as the pause dialog's restart does.
    void Restart() {
        Game::RestartLevelEvent restart;
        Game::Managers::EventsManager::Instance()->TriggerEvent(restart);
        Seconds(3.0f);
        ASSERT_NE(room(), nullptr);
    }
    void PullChain(float down) { DragFrom(PointOf("Chain"), {0, -down}, 10); }
    void TakeKeyAndUseItOnTheLock() {
        TapRoom("Key");
        Seconds(2.0f);
        Tap("Screens/GameScreen/InventoryBar/Cells/Cell1/Slot");
        TapRoom("Lock");
    }
};

TEST(Level018TemplateTest, AnEgyptRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level018.json", Game::LevelController::LevelType::Egypt,
                       {"PullChain", "TakeKey", "TurnTorch", "UseKey"});
}

TEST_F(Level018Test, TheChainLiftsTheSlabOnlyWhenLetGoAtTheBottomAndAlwaysSpringsBack) {
    const float slabY = Y("Slab");
    const float top = RoomComponent<Level018Chain>("Chain").verticalLimits.y;
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Key").enabled()) << "the key is behind the slab";

    PullChain(0.8f);  // short of the bottom
    Seconds(1.1f);
    EXPECT_NEAR(Y("Chain"), top, 0.02f);
    EXPECT_FLOAT_EQ(Y("Slab"), slabY);
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Key").enabled());
    EXPECT_FALSE(Solved("PullChain"));

    PullChain(1.6f);  // past the bottom: held there by the limit
    EXPECT_GE(Playing("Gears"), 1);
    EXPECT_TRUE(Solved("PullChain"));
    EXPECT_TRUE(RoomComponent<engine::Collider2D>("Key").enabled());
    Seconds(1.05f);
    EXPECT_NEAR(Y("Chain"), top, 0.02f) << "sprung back within a second";
    EXPECT_GT(Y("Slab"), slabY + 0.5f);
    EXPECT_LT(Y("Slab"), slabY + Level018Chain::RISE - 0.5f) << "still rising";
    Seconds(1.0f);
    EXPECT_NEAR(Y("Slab"), slabY + Level018Chain::RISE, 1e-3f);

    PullChain(1.6f);  // again: only the spring back
    Seconds(2.2f);
    EXPECT_NEAR(Y("Slab"), slabY + Level018Chain::RISE, 1e-3f);
    EXPECT_NEAR(Y("Chain"), top, 0.02f);
}

TEST_F(Level018Test, TheTorchTripsOnlyWhenLetGoAtMinus45DegreesOrFurther) {
    const float shieldY = Y("Shield");
    struct Case {
        float turn;
        bool trips;
    };
    // Turned counter-clockwise it does not move (its range is 0..-90), short of -45 it returns.
    const Case cases[] = {{20.0f, false}, {-30.0f, false}, {-43.0f, false}, {-48.0f, true}};
    for (const Case& c : cases) {
        TurnTorch(c.turn);
        const float released = TorchAngle();
        EXPECT_EQ(RoomComponent<Level018Torch>("Torch").tripped(), c.trips) << c.turn << " (let go at " << released << ")";
        if (!c.trips) {
            Seconds(1.05f);
            EXPECT_NEAR(TorchAngle(), 0.0f, 0.5f) << c.turn;
            EXPECT_FLOAT_EQ(Y("Shield"), shieldY);
            EXPECT_FALSE(Solved("TurnTorch"));
        }
    }
    EXPECT_GE(Playing("Snap"), 1);
    EXPECT_TRUE(Solved("TurnTorch"));
    Seconds(0.55f);
    EXPECT_NEAR(std::abs(TorchAngle()), 180.0f, 0.5f);
    Seconds(0.5f);
    EXPECT_NEAR(Y("Shield"), Level018Torch::SHIELD_Y, 1e-3f);
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Torch").enabled());
    // Tripped, the torch takes no more turns.
    TurnTorch(40.0f);
    EXPECT_NEAR(std::abs(TorchAngle()), 180.0f, 0.5f);
}

TEST_F(Level018Test, TheKeyOpensTheLockOnceTheShieldIsDownInEitherOrder) {
    for (int order = 0; order < 2; ++order) {
        SCOPED_TRACE(order == 0 ? "chain first, key tried on the shield" : "torch first");
        if (order == 1) {
            Restart();
            TurnTorch(-60.0f);
            Seconds(1.1f);
            TapRoom("Key");  // still behind the slab: it wobbles, nothing to take
            Seconds(0.1f);
            EXPECT_NE(Room("Slab").transform().localScale().x, 1.0f);
            Seconds(0.8f);
            EXPECT_TRUE(Room("Key").activeSelf());
            PullChain(1.6f);
            Seconds(2.1f);
            TakeKeyAndUseItOnTheLock();
        } else {
            PullChain(1.6f);
            Seconds(2.1f);
            TakeKeyAndUseItOnTheLock();  // the shield still hangs in front of the lock: it only wobbles
            Seconds(0.1f);
            EXPECT_NE(Room("Shield").transform().localScale().x, 1.0f);
            Seconds(1.1f);
            EXPECT_FALSE(Room("Lock/KeyInLock").activeSelf());
            EXPECT_FALSE(room()->doorsOpening());
            TurnTorch(-60.0f);
            Seconds(1.1f);
            TapRoom("Lock");  // the key is still selected
        }
        EXPECT_TRUE(Room("Lock/KeyInLock").activeSelf());
        EXPECT_TRUE(Solved("UseKey"));
        Seconds(1.05f);
        EXPECT_TRUE(room()->doorsOpening());
    }
    Seconds(1.5f);
    EXPECT_EQ(StateOf(18), 2);
}

}  // namespace
}  // namespace room_test
