// Which part of a transform a punch or shake moves, and reading/writing that part in local space.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

enum class TransformChannel {
    Position,  // local position
    Rotation,  // local Euler angles, degrees
    Scale,     // local scale
};

inline Vec3 ReadChannel(const Transform& t, TransformChannel channel) {
    switch (channel) {
        case TransformChannel::Position: return t.localPosition();
        case TransformChannel::Rotation: return t.localEulerAngles();
        case TransformChannel::Scale: return t.localScale();
    }
    return {};
}

inline void WriteChannel(Transform& t, TransformChannel channel, Vec3 value) {
    switch (channel) {
        case TransformChannel::Position: t.SetLocalPosition(value); break;
        case TransformChannel::Rotation: t.SetLocalEulerAngles(value); break;
        case TransformChannel::Scale: t.SetLocalScale(value); break;
    }
}

}  // namespace engine
