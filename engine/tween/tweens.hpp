// Everything of the tween module in one include.
#pragma once

#include "engine/tween/easing.hpp"
#include "engine/tween/property_tweens.hpp"
#include "engine/tween/sequence_handle.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/tween/tween_manager.hpp"
