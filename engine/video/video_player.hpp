// Plays a VideoClip onto its object's sprite target (a sprite renderer, an interface image), or
// into a writable texture that an interface raw image shows.
//
// Frames follow the clip's rate times `playbackSpeed` on the world's clock. At the end of the clip
// the end listeners are called; a looping player goes on from the start, one that does not loop
// stops on the last frame. Problems (no clip, a clip that cannot be opened, a frame that cannot be
// loaded, no target) stop playback and go to the error listeners with a message naming the
// player and the clip; without error listeners they are logged. Nothing throws.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/sprite_target.hpp"
#include "engine/assets/asset_ref.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/reflect/event_binding.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"
#include "engine/video/video_clip.hpp"

namespace engine {

enum class VideoRenderMode {
    SpriteTarget,  // each frame becomes the sprite of the object's sprite target
    Texture,       // each frame is copied, scaled, into `targetTexture`
};

// In templates: {"type": "VideoPlayer", "fields": {"clip": "videos/hint_029.json", "loop": true,
// "onEnd": [{"target": "", "component": "VideoHint", "method": "Hide"}]}}; methods Play, Pause, Stop.
class VideoPlayer : public Component {
public:
    using EndListener = std::function<void(VideoPlayer&)>;
    using ErrorListener = std::function<void(VideoPlayer&, const std::string& message)>;

    ROOMLOCK_COMPONENT_NAME()

    const std::shared_ptr<VideoClip>& clip() const { return _clip; }
    // Stops what plays and rewinds.
    void SetClip(std::shared_ptr<VideoClip> clip);
    void SetClipAsset(AssetRef<VideoClip> clip) { SetClip(clip.shared()); }
    // A manifest or a folder of frames, opened by Play when no clip is set.
    std::string url;

    bool playOnAwake = false;  // plays whenever the component is enabled
    bool loop = false;
    float playbackSpeed = 1;
    bool useUnscaledTime = false;
    VideoRenderMode renderMode = VideoRenderMode::SpriteTarget;
    std::shared_ptr<Texture> targetTexture;
    // Where frames go in SpriteTarget mode; by default the object's sprite target.
    void SetSpriteTarget(SpriteSetter setter) { _customTarget = std::move(setter); }

    // Starts, or resumes after Pause; a player that reached its end starts over.
    void Play();
    void Pause();
    // Stops and rewinds; the last frame shown stays on the target.
    void Stop();
    bool isPlaying() const { return _playing && !_paused; }
    bool isPaused() const { return _playing && _paused; }

    // Seconds into the clip.
    double time() const { return _time; }
    void SetTime(double seconds);
    double length() const { return _clip ? _clip->length() : 0; }
    // Index of the frame on the target, -1 before the first.
    int frame() const { return _shown; }

    // The end of the clip was reached (each pass when looping): `onEnd` is called, then the listeners.
    EventBinding onEnd;
    int AddEndListener(EndListener listener);
    void RemoveEndListener(int id);
    int AddErrorListener(ErrorListener listener);
    void RemoveErrorListener(int id);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Advances playback by `seconds` of the world's time (Update calls it).
    void Advance(double seconds);

private:
    int FrameAt(double time) const;
    // Puts a frame on the target; false (after reporting) when it cannot.
    bool Show(int index);
    bool CopyIntoTexture(const Sprite& sprite, int index);
    void ReportError(const std::string& message);
    std::string Where() const;

    std::shared_ptr<VideoClip> _clip;
    bool _playing = false;
    bool _paused = false;
    bool _finished = false;
    double _time = 0;
    int _shown = -1;
    SpriteSetter _customTarget;
    std::vector<std::pair<int, EndListener>> _endListeners;
    std::vector<std::pair<int, ErrorListener>> _errorListeners;
    int _nextListener = 1;
};

}  // namespace engine
