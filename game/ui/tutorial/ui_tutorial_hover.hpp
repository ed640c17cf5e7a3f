// A screen-sized shade with a round hole, for a tutorial picture that darkens everything but one
// spot. Before its first frame it builds a texture of the screen's size in pixels (4 bits per
// channel, no mipmaps), opaque red everywhere except a transparent disc of radius 50 pixels whose
// centre is 100 pixels from the left and 100 from the top, and gives `imageComponent` a sprite of the
// whole texture, pivot at the lower-left corner.
#pragma once

#include <memory>

#include "engine/reflect/component_name.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine {
class Image;
}

namespace Game::UI::Tutorial {

class UITutorialHover : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr int HOLE_RADIUS = 50;
    static constexpr int HOLE_CENTER = 100;  // pixels from the left edge and from the top edge

    engine::Weak<engine::Image> imageComponent;

    // The shade for a screen of that size (what Start builds).
    static std::shared_ptr<engine::Texture> MakeTexture(int width, int height);

    void Start() override;
};

}  // namespace Game::UI::Tutorial
