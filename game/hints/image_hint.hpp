// A picture of the solution, or a short looping sequence of pictures, shown in a frame over the
// room until the frame's close control hides it. The frame's border is sized around `_imageSprite`
// at `_scale`, with a 0.06 unit margin on every side.
#pragma once

#include <vector>

#include "engine/assets/asset_ref.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "game/hints/i_hint.hpp"

namespace Game::Hints {

class ImageHint : public engine::Component, public IHint {
public:
    ROOMLOCK_COMPONENT_NAME()

    enum class Mode { Single = 0, Sequence = 1 };

    // World units added to the picture's width and height for the border.
    static constexpr float BORDER_MARGIN = 0.12f;

    engine::Weak<engine::GameObject> _container;
    engine::AssetRef<engine::Sprite> _imageSprite;
    std::vector<engine::AssetRef<engine::Sprite>> _imageFrames;
    engine::Weak<engine::SpriteRenderer> _imageRenderer;
    engine::Weak<engine::SpriteRenderer> _borderRenderer;
    float _scale = 1;
    Mode _mode = Mode::Single;
    float _playbackSpeed = 1;  // frames per second
    float _playbackTimer = 0;
    float _playbackFrameTime = 1;
    int _frame = 0;

    // Shows the first picture (restarting a sequence) and activates the container.
    void Show() override;
    // Deactivates the container (the frame's close control calls it).
    void Hide();

    void LateUpdate() override;

private:
    // Frames a sequence can play: its frames, or `_imageSprite` alone when it has none.
    int FrameCount() const;
    std::shared_ptr<engine::Sprite> FrameSprite(int index) const;
};

}  // namespace Game::Hints
