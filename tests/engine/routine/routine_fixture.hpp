// Shared pieces of the routine tests: a world stepped at the headless 1/60 s, a host component, and
// a probe that says which part of the frame is running, so routines can note where they resumed.
#pragma once

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/routine/routine.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/world.hpp"

namespace routine_test {

using namespace engine;

constexpr float FRAME = 1.0f / 60.0f;

// Where a routine was when it noted something: the Step it was in (1 = the first Step after the
// test began) and the part of that frame; "before" means between steps, before that one.
struct Mark {
    std::uint64_t step;
    std::string phase;
    bool operator==(const Mark&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Mark& m) { return os << "step " << m.step << " " << m.phase; }

struct Host : Component {
    std::vector<std::string>* trace = nullptr;
    std::string_view TypeName() const override { return "Host"; }
    void OnDestroy() override {
        if (trace) trace->push_back("host OnDestroy");
    }
};

// Sets `phase` at the start of each part of the frame, just before the scheduler's work there.
class PhaseProbe {
public:
    explicit PhaseProbe(World& world) : _world(world) {
        Hook(FramePhase::Input, INT_MIN + 1, "Input");
        Hook(FramePhase::FixedStep, RoutineScheduler::FIXED_STEP_ORDER - 1, "FixedStep");
        Hook(FramePhase::Routines, RoutineScheduler::ROUTINES_ORDER - 1, "Routines");
        Hook(FramePhase::Tweens, INT_MIN, "Tweens");
        Hook(FramePhase::EndOfFrame, RoutineScheduler::END_OF_FRAME_ORDER - 1, "EndOfFrame");
        Hook(FramePhase::Draw, INT_MIN, "Draw");
        Hook(FramePhase::Draw, INT_MAX, "before");  // between two steps: before the next one
    }
    ~PhaseProbe() {
        for (int id : _ids) _world.RemovePhaseHook(id);
    }
    std::string phase = "before";

private:
    void Hook(FramePhase p, int order, const char* name) {
        _ids.push_back(_world.AddPhaseHook(p, order, [this, name] { phase = name; }));
    }
    World& _world;
    std::vector<int> _ids;
};

// Calls back from Update, LateUpdate and FixedUpdate, and tells the probe which of them is running.
struct FrameCallback : Component {
    PhaseProbe* probe = nullptr;
    std::function<void(const char* hook, std::uint64_t step)> call;
    void Update() override { Call("Update"); }
    void LateUpdate() override { Call("LateUpdate"); }
    void FixedUpdate() override { Call("FixedUpdate"); }
    void Call(const char* hook) {
        if (probe) probe->phase = hook;
        if (call) call(hook, world().time().frameCount + 1);
    }
};

// A world with a host component on "Room/Door", and the frame callback on an object of its own
// ("Driver"), so tests may destroy the door from a callback. Built fresh for each test or table row.
struct Scene {
    Scene() : probe(world), room(world.CreateObject("Room")), door(world.CreateObject("Door", &room.transform())) {
        host = &door.AddComponent<Host>();
        host->trace = &trace;
        callback = &world.CreateObject("Driver").AddComponent<FrameCallback>();
        callback->probe = &probe;
    }

    RoutineScheduler& scheduler() { return world.GetSystem<RoutineScheduler>(); }
    Mark Here() const { return {world.time().frameCount + 1, probe.phase}; }
    void Steps(int n, float dt = FRAME) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }

    std::vector<std::string> trace;  // first: the world's teardown still writes to it
    World world;
    PhaseProbe probe;
    GameObject& room;
    GameObject& door;
    Host* host = nullptr;
    FrameCallback* callback = nullptr;
};

class RoutineTest : public ::testing::Test, public Scene {};

// Notes its name in a trace when destroyed: stands for a routine's local that must be cleaned up.
struct Sentinel {
    std::vector<std::string>* trace;
    std::string name;
    Sentinel(std::vector<std::string>* t, std::string n) : trace(t), name(std::move(n)) {}
    Sentinel(const Sentinel&) = delete;
    Sentinel& operator=(const Sentinel&) = delete;
    ~Sentinel() { trace->push_back("~" + name); }
};

}  // namespace routine_test
