// The wind-up gate played in frames: winding, running down, the gear held in mesh, and what a run
// can lift.
#include <gtest/gtest.h>

#include <limits>

#include "game/puzzles/wind_up_gate.hpp"

namespace {

using Game::Puzzles::WindUpGateModel;
constexpr float FRAME = 1.0f / 60.0f;

// Winds for `seconds`, lets go, and runs frames until the run ends (or `maxSeconds`), holding the
// gear up while `held` says so (given the seconds since the release).
template <class Held>
void WindAndRun(WindUpGateModel& gate, float seconds, Held held, float maxSeconds = 20) {
    gate.PressHandle();
    for (float t = 0; t < seconds; t += FRAME) gate.Wind(FRAME);
    gate.ReleaseHandle();
    for (float t = 0; gate.running() && t < maxSeconds; t += FRAME) gate.Step(FRAME, held(t));
}

TEST(WindUpGateTest, AFullSpringTakesTwoSecondsToWindAndRunsEightSeconds) {
    WindUpGateModel gate;
    gate.Wind(1.0f);
    EXPECT_FLOAT_EQ(gate.charge(), 0.5f);
    gate.Wind(5.0f);
    EXPECT_FLOAT_EQ(gate.charge(), 1.0f) << "the charge stops at full";
    gate.ReleaseHandle();
    float ran = 0;
    while (gate.running()) {
        gate.Step(FRAME, false);
        ran += FRAME;
    }
    EXPECT_NEAR(ran, 8.0f, 2 * FRAME);
    EXPECT_EQ(gate.gateHeight(), 0.0f) << "turning the drive gear alone lifts nothing";
}

TEST(WindUpGateTest, WhatOneRunCanLift) {
    struct Case {
        float windSeconds;  // charge = half of it
        bool opens;
    };
    // 4.8 units need 4.8 s in mesh: a charge of 0.6 exactly, wound in 1.2 s.
    for (Case c : {Case{2.0f, true}, Case{1.25f, true}, Case{1.15f, false}, Case{0.6f, false}}) {
        WindUpGateModel gate;
        WindAndRun(gate, c.windSeconds, [](float) { return true; });
        EXPECT_EQ(gate.open(), c.opens) << "wound " << c.windSeconds << " s";
        EXPECT_EQ(gate.gateHeight() >= WindUpGateModel::GATE_OPEN_HEIGHT, c.opens);
        if (!c.opens) {
            EXPECT_EQ(gate.gateHeight(), 0.0f) << "a run that ends short drops the gate";
        }
    }
}

TEST(WindUpGateTest, TheGateRisesOnlyWhileTheGearIsHeldUpAndStaysUpOnceOpen) {
    WindUpGateModel gate;
    // Held for the first 3 s of the run, let go for 2 s, held again: 6 s of the 8 in mesh.
    WindAndRun(gate, 2.0f, [](float t) { return t < 3.0f || t >= 5.0f; });
    EXPECT_TRUE(gate.open());
    EXPECT_GE(gate.gateHeight(), WindUpGateModel::GATE_OPEN_HEIGHT);
    // Once open the gear turns nothing and nothing drops.
    WindAndRun(gate, 2.0f, [](float) { return true; });
    EXPECT_GE(gate.gateHeight(), WindUpGateModel::GATE_OPEN_HEIGHT);
    const auto step = [&] {
        gate.Wind(1);
        gate.ReleaseHandle();
        return gate.Step(FRAME, true);
    }();
    EXPECT_EQ(step.gearDegrees, 0.0f);
    EXPECT_FALSE(step.opened);
}

TEST(WindUpGateTest, PressingTheHandleMidRunFreezesTheChargeAndKeepsTheGate) {
    WindUpGateModel gate;
    gate.Wind(2.0f);
    gate.ReleaseHandle();
    for (int frame = 0; frame < 120; ++frame) gate.Step(FRAME, true);  // 2 s of a full run
    gate.PressHandle();
    EXPECT_FALSE(gate.running());
    EXPECT_NEAR(gate.charge(), 0.75f, 1e-3f);
    EXPECT_NEAR(gate.gateHeight(), 2.0f, 1e-3f);
    const auto idle = gate.Step(FRAME, true);
    EXPECT_EQ(idle.gearDegrees, 0.0f) << "a stopped spring turns nothing";
    EXPECT_NEAR(gate.gateHeight(), 2.0f, 1e-3f) << "stopping is not running down: the gate stays";
}

TEST(WindUpGateTest, BadFrameTimesChangeNothing) {
    WindUpGateModel gate;
    gate.Wind(-1.0f);
    gate.Wind(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(gate.charge(), 0.0f);
    gate.ReleaseHandle();
    EXPECT_FALSE(gate.running()) << "an empty spring does not run";
}

}  // namespace
