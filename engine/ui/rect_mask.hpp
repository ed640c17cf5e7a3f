// Clips the object's own graphics and everything below it to its rectangle (the viewport of a
// scroll view): nothing draws outside it and nothing outside it takes pointer hits. Nested masks
// intersect. The clip is the rectangle's bounding box on screen, so it suits unrotated masks.
#pragma once

#include "engine/scene/component.hpp"

namespace engine {

class RectMask : public Component {
public:
    std::string_view TypeName() const override { return "RectMask"; }
};

}  // namespace engine
