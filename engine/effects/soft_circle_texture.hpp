// The picture particles draw when they have no sprite: a white disc, opaque in the middle and
// fading out towards its rim. Made once and shared.
#pragma once

#include <memory>

#include "engine/render/texture.hpp"

namespace engine {

inline constexpr int SOFT_CIRCLE_SIZE = 64;

std::shared_ptr<Texture> SoftCircleTexture();

}  // namespace engine
