/*
 * Plays a film through a video player and logs the player's errors while the hint is shown. Show
 * activates the container, hands over clip and texture, attaches the error listener and starts
 * playback; Hide undoes this in reverse order. The listener's id and its player are kept as a
 * pair, so it is removed from the player it was added to.
 */
#include "game/hints/video_hint.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"

namespace Game::Hints {

ROOMLOCK_REGISTER_COMPONENT(VideoHint, [](auto& t) {
    t.Field("_path", &VideoHint::_path);
    t.Field("_clip", &VideoHint::_clip);
    t.Field("_videoPlayer", &VideoHint::_videoPlayer);
    t.Field("_container", &VideoHint::_container);
    t.Method("Show", &VideoHint::Show);
    t.Method("Hide", &VideoHint::Hide);
});

void VideoHint::Show() {
    // The container first: a player inside it only plays while it is active.
    if (engine::GameObject* container = _container.Get()) container->SetActive(true);
    engine::VideoPlayer* player = _videoPlayer.Get();
    if (!player) {
        engine::Log::Error("VideoHint on " + transform().GetPath() + " has no video player");
        return;
    }
    player->SetClip(_clip.shared());
    if (player->renderMode == engine::VideoRenderMode::Texture && _renderTexture)
        player->targetTexture = _renderTexture;
    // Showing again with the same player keeps the one listener, so an error is not logged twice.
    // A different player gets its own after the old one is released.
    if (_listened.Get() != player) {
        StopListening();
        _errorListener = player->AddErrorListener(
            [](engine::VideoPlayer&, const std::string& message) { engine::Log::Error(message); });
        _listened = player;
    }
    player->Play();
}

void VideoHint::Hide() {
    StopListening();
    if (engine::VideoPlayer* player = _videoPlayer.Get()) player->Stop();
    if (engine::GameObject* container = _container.Get()) container->SetActive(false);
}

void VideoHint::StopListening() {
    // If the player is already gone there is nothing to remove it from, but both fields are still
    // cleared; an id of 0 means not listening.
    if (engine::VideoPlayer* player = _listened.Get(); player && _errorListener != 0)
        player->RemoveErrorListener(_errorListener);
    _errorListener = 0;
    _listened = nullptr;
}

void VideoHint::OnDisable() {
    if (!_renderTexture) return;
    // The player lets go of the texture only if it still draws into this one; a target set by
    // someone else is kept.
    if (engine::VideoPlayer* player = _videoPlayer.Get(); player && player->targetTexture == _renderTexture)
        player->targetTexture.reset();
    _renderTexture.reset();
}

}  // namespace Game::Hints
