// Listeners and frame hooks that change their own registrations while they run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/listener_list.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace {

// Callbacks here remove themselves and add others in the middle of a notification or a frame
// phase, and the counts afterwards show that such changes take effect from the next round on.
TEST(ListenerListTest, ChangesDuringANotificationApplyToTheNextOne) {
    ListenerList<int> list;
    std::vector<std::string> calls;
    int self = 0;
    self = list.Add([&](int v) {
        calls.push_back("self" + std::to_string(v));
        list.Remove(self);
        for (int i = 0; i < 40; ++i) list.Add([&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    list.Notify(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"self1"}));
    calls.clear();
    list.Notify(2);
    EXPECT_EQ(calls.size(), 40u);
    EXPECT_EQ(calls.front(), "late2");
}

TEST(ListenerListTest, PhaseHooksMayRemoveThemselvesAndAddOthers) {
    World world;
    int runs = 0, added = 0, id = 0;
    id = world.AddPhaseHook(FramePhase::Tweens, 0, [&] {
        ++runs;
        // The hook uses its captures after this, so the callable has to outlive its own removal.
        // The new hook's first run is in the second step, hence one run each.
        world.RemovePhaseHook(id);
        world.AddPhaseHook(FramePhase::Tweens, -5, [&] { ++added; });
    });
    world.Step(0.01f);
    world.Step(0.01f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(added, 1);
}

}  // namespace
