/*
 * Shows a still picture or plays a picture sequence by swapping the sprite of one renderer. Show
 * resets the playback state, fills and sizes the renderers and then activates the container;
 * LateUpdate advances the sequence from there. The playback speed is read in Show, so a change to
 * it takes effect at the next Show.
 */
#include "game/hints/image_hint.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"

namespace Game::Hints {

ROOMLOCK_REGISTER_ENUM(ImageHint::Mode, [](auto& e) {
    e.Value("Single", ImageHint::Mode::Single);
    e.Value("Sequence", ImageHint::Mode::Sequence);
});

ROOMLOCK_REGISTER_COMPONENT(ImageHint, [](auto& t) {
    t.Field("_container", &ImageHint::_container);
    t.Field("_imageSprite", &ImageHint::_imageSprite);
    t.Field("_imageFrames", &ImageHint::_imageFrames);
    t.Field("_imageRenderer", &ImageHint::_imageRenderer);
    t.Field("_borderRenderer", &ImageHint::_borderRenderer);
    t.Field("_scale", &ImageHint::_scale);
    t.Field("_mode", &ImageHint::_mode);
    t.Field("_playbackSpeed", &ImageHint::_playbackSpeed);
    t.Method("Show", &ImageHint::Show);
    t.Method("Hide", &ImageHint::Hide);
});

int ImageHint::FrameCount() const {
    if (!_imageFrames.empty()) return static_cast<int>(_imageFrames.size());
    return _imageSprite ? 1 : 0;
}

std::shared_ptr<engine::Sprite> ImageHint::FrameSprite(int index) const {
    // The index counts only when there are frames, and must then be from 0 to FrameCount() - 1; it
    // is not checked here.
    if (_imageFrames.empty()) return _imageSprite.shared();
    return _imageFrames[static_cast<size_t>(index)].shared();
}

void ImageHint::Show() {
    _frame = 0;
    if (_playbackSpeed > 0) {
        // A speed of 4 gives 0.25 seconds per picture.
        _playbackFrameTime = 1.0f / _playbackSpeed;
    } else {
        // A sequence that cannot advance holds its first picture.
        if (_mode == Mode::Sequence)
            engine::Log::Error("ImageHint on " + transform().GetPath() + ": playback speed " +
                               std::to_string(_playbackSpeed) + " is not positive; the first frame stays");
        // Zero marks playback as stopped: LateUpdate returns on it, which also keeps its loop from
        // running forever.
        _playbackFrameTime = 0;
    }
    _playbackTimer = 0;

    // Single mode ignores `_imageFrames`, even when it is filled.
    std::shared_ptr<engine::Sprite> shown = _mode == Mode::Sequence ? FrameSprite(0) : _imageSprite.shared();
    if (engine::SpriteRenderer* image = _imageRenderer.Get()) {
        image->SetSprite(shown);
        image->transform().SetLocalScale({_scale, _scale, _scale});
    }
    // The border follows `_imageSprite` in both modes; a sequence without one uses its first frame.
    const std::shared_ptr<engine::Sprite> measured = _imageSprite ? _imageSprite.shared() : shown;
    if (engine::SpriteRenderer* border = _borderRenderer.Get(); border && measured) {
        const engine::Vec2 pixels = measured->pixelSize();
        // Sprites count 100 pixels per world unit here. A 400 by 300 picture at scale 0.5 gives a
        // border of 2.12 by 1.62 units. With no sprite to measure, the border keeps its size.
        border->SetSize({pixels.x / 100.0f * _scale + BORDER_MARGIN, pixels.y / 100.0f * _scale + BORDER_MARGIN});
    }
    if (engine::GameObject* container = _container.Get()) container->SetActive(true);
}

void ImageHint::Hide() {
    if (engine::GameObject* container = _container.Get()) container->SetActive(false);
}

void ImageHint::LateUpdate() {
    if (_mode != Mode::Sequence || !(_playbackFrameTime > 0)) return;
    const int count = FrameCount();
    // One picture has nothing to advance to, and a count of zero must not reach the modulo below.
    if (count <= 1) return;
    _playbackTimer += world().time().deltaTime;
    // The remainder is kept, so the pictures change at the given rate whatever the frame rate; a
    // hair of tolerance absorbs the rounding of summed frame times.
    const float tolerance = _playbackFrameTime * 1e-4f;
    bool changed = false;
    // A long frame can pass several pictures. At 0.1 seconds per picture, a timer of 0.25 advances
    // two and leaves about 0.05 for the next frame.
    while (_playbackTimer + tolerance >= _playbackFrameTime) {
        // The tolerance can let a step happen slightly early, which would leave a tiny negative
        // remainder; it is cut to zero.
        _playbackTimer = std::max(0.0f, _playbackTimer - _playbackFrameTime);
        _frame = (_frame + 1) % count;
        changed = true;
    }
    // The sprite is set once after the loop, so pictures skipped in a long frame never reach the
    // renderer.
    if (changed)
        if (engine::SpriteRenderer* image = _imageRenderer.Get()) image->SetSprite(FrameSprite(_frame));
}

}  // namespace Game::Hints
