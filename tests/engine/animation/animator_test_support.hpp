// Small builders for animator tests: distinct one-pixel sprites and controllers written in code.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"

namespace engine::animation_testing {

// Builds sprites, states and transitions in memory, so an animator test can put a controller
// together without asset files. The builders share no state: transitions name their states by
// string, so the same spelling has to be passed to both. FRAME is one step at 60 frames per
// second.
inline constexpr float FRAME = 1.0f / 60.0f;

// Sprites named "<prefix>0", "<prefix>1", ...
inline std::vector<std::shared_ptr<Sprite>> NamedSprites(const std::string& prefix, int count) {
    std::vector<std::shared_ptr<Sprite>> out;
    for (int i = 0; i < count; ++i) {
        // A new texture per sprite keeps frames distinct by pointer as well as by name.
        // NamedSprites("walk", 3) gives walk0, walk1 and walk2; a count of 0 gives an empty list.
        auto s = Sprite::FromTexture(std::make_shared<Texture>(1, 1));
        s->name = prefix + std::to_string(i);
        out.push_back(s);
    }
    return out;
}

inline AnimatorState FrameState(const std::string& name, const std::string& prefix, int count, float fps, bool loop) {
    AnimatorState s;
    s.name = name;
    s.frames.frames = NamedSprites(prefix, count);
    s.frames.framesPerSecond = fps;
    s.loop = loop;
    return s;
}

inline AnimatorState CurveState(const std::string& name, std::vector<PropertyCurve> curves, bool loop = false) {
    AnimatorState s;
    s.name = name;
    s.curves = std::move(curves);
    s.loop = loop;
    return s;
}

inline PropertyCurve Curve(const std::string& path, const std::string& property, AnimationCurve curve) {
    // Precondition: property is a spelling that Parse accepts, because its result is dereferenced
    // directly.
    return PropertyCurve{path, *AnimatedProperty::Parse(property), std::move(curve)};
}

inline AnimatorTransition OnTrigger(const std::string& from, const std::string& to, const std::string& trigger) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.conditions.push_back({trigger, ConditionMode::Trigger});
    return t;
}

inline AnimatorTransition AtExit(const std::string& from, const std::string& to, float exitTime = 1) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    // Set together with the time; unlike OnTrigger, no condition is added.
    t.hasExitTime = true;
    t.exitTime = exitTime;
    return t;
}

}  // namespace engine::animation_testing
