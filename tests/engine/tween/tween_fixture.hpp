// A world with one scene object and a float to tween, and a log of tween callbacks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.hpp"
#include "engine/tween/tweens.hpp"

namespace tween_test {

using namespace engine;
using Events = std::vector<std::string>;

class TweenFixture : public ::testing::Test {
protected:
    World world;
    TweenManager& tweens = world.GetSystem<TweenManager>();
    GameObject& thing = world.CreateObject("thing");
    float value = 0;
    Events events;

    // value -> end over `duration`, linear, tied to `thing`.
    TweenHandle Value(float end, float duration) {
        return tweens.Animate(&thing, [this] { return value; }, [this](float v) { value = v; }, end, duration)
            .WithEasing(Easing::Linear);
    }
    // Logs "<name>.start", ".update", ".finish", ".remove" into `events`.
    template <class H>
    H Record(H handle, const std::string& name) {
        handle.WhenStarted([this, name] { events.push_back(name + ".start"); })
            .WhenUpdated([this, name] { events.push_back(name + ".update"); })
            .WhenFinished([this, name] { events.push_back(name + ".finish"); })
            .WhenRemoved([this, name] { events.push_back(name + ".remove"); });
        return handle;
    }
    void Frames(int count, float dt = 0.25f) {
        for (int i = 0; i < count; ++i) world.Step(dt);
    }
};

}  // namespace tween_test
