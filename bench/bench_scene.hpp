// A room-sized scene for benchmarks: 50 roots with 5 children each (300 objects), optionally an
// endless tween on every root and a per-frame component on one child of each root.
#pragma once

#include <vector>

#include "engine/scene/world.hpp"
#include "engine/tween/tweens.hpp"

namespace bench {

inline constexpr float FRAME = 1.0f / 60.0f;

// Turns its object a little every frame and reads the clock, as puzzle pieces do.
struct Spinner : engine::Component {
    float speed = 90;
    void Update() override {
        engine::Vec3 e = transform().localEulerAngles();
        transform().SetLocalEulerAngles({0, 0, e.z + speed * world().time().deltaTime});
    }
};

struct RoomScene {
    engine::World world;
    std::vector<engine::Transform*> roots;

    RoomScene(bool withTweens, bool perFrameComponents) {
        using namespace engine;
        for (int i = 0; i < 50; ++i) {
            GameObject& root = world.CreateObject("root");
            root.transform().SetPosition({static_cast<float>(i % 10) - 5, static_cast<float>(i / 10) - 2, 0});
            for (int k = 0; k < 5; ++k) {
                GameObject& child = world.CreateObject("child", &root.transform());
                child.transform().SetLocalPosition({0.2f * static_cast<float>(k), 0, 0});
                if (k == 0 && perFrameComponents) child.AddComponent<Spinner>();
            }
            roots.push_back(&root.transform());
        }
        if (withTweens) {
            for (size_t i = 0; i < roots.size(); ++i) {
                Transform& t = *roots[i];
                switch (i % 4) {
                    case 0: tween::Move(t, t.position() + Vec3{0, 2, 0}, 1.0f).WithLoops(-1, LoopStyle::PingPong); break;
                    case 1: tween::TurnZ(t, 360, 2.0f).WithEasing(Easing::Linear).WithLoops(-1); break;
                    case 2: tween::Scale(t, 1.5f, 0.5f).WithEasing(Easing::SineInOut).WithLoops(-1, LoopStyle::PingPong); break;
                    default: tween::MoveAxis(t, tween::Axis::Y, 3, 0.75f).WithEasing(Easing::BackOut).WithLoops(-1, LoopStyle::PingPong); break;
                }
            }
        }
        for (int i = 0; i < 5; ++i) world.Step(FRAME);  // everything has started
    }
};

}  // namespace bench
