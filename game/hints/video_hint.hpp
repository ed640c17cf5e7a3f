// A short film of the solution, played in a frame over the room until the frame's close control
// hides it. Playback problems go to the log as errors.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_ref.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "engine/video/video_clip.hpp"
#include "engine/video/video_player.hpp"
#include "game/hints/i_hint.hpp"

namespace Game::Hints {

class VideoHint : public engine::Component, public IHint {
public:
    ROOMLOCK_COMPONENT_NAME()

    std::string _path;  // where the film once came from; playback uses `_clip`
    engine::AssetRef<engine::VideoClip> _clip;
    engine::Weak<engine::VideoPlayer> _videoPlayer;
    engine::Weak<engine::GameObject> _container;
    // The texture the player draws into when it renders to one; released when this is disabled.
    std::shared_ptr<engine::Texture> _renderTexture;

    // Activates the container, then sets the player's clip and starts it from the beginning.
    void Show() override;
    // Stops listening to the player, stops it and deactivates the container.
    void Hide();

    bool isListening() const { return _errorListener != 0; }

    void OnDisable() override;

private:
    void StopListening();

    int _errorListener = 0;
    engine::Weak<engine::VideoPlayer> _listened;  // the player `_errorListener` belongs to
};

}  // namespace Game::Hints
