/*
 * Plays a clip on a scene object by keeping a position in seconds and turning it into a frame
 * index. Each Update passes the frame time to Advance, which moves the position, handles the end
 * or the loop, and has Show deliver the picture to a sprite target or into a texture. Show skips a
 * frame that is already up, so the picture changes at the clip's rate and not at the game's.
 * Failures go through ReportError, which stops playback. Listeners may destroy the player, so code
 * that goes on after calling them checks a weak reference first.
 */
#include "engine/video/video_player.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {

// Sums of float frame times land this close to the moments they should reach.
constexpr double TIME_EPSILON = 1e-6;

// Calls a listener; an exception is logged and the others still run.
template <class F>
void CallListener(const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a video ") + what + " listener: " + e.what());
    } catch (...) {
        Log::Error(std::string("Unknown exception in a video ") + what + " listener");
    }
}

// Entries are pairs of id and callback. An unknown id removes nothing.
template <class List>
void RemoveById(List& list, int id) {
    list.erase(std::remove_if(list.begin(), list.end(), [id](const auto& e) { return e.first == id; }), list.end());
}

}  // namespace

std::string VideoPlayer::Where() const {
    std::string where = "VideoPlayer on '" + transform().GetPath() + "'";
    if (_clip) where += " (clip '" + _clip->name() + "')";
    return where;
}

// The state is cleared before anyone is told, so an error listener sees a stopped player and may
// call Play again. The log is used only when no listener is registered.
void VideoPlayer::ReportError(const std::string& message) {
    _playing = false;
    _paused = false;
    const std::string full = Where() + ": " + message;
    if (_errorListeners.empty()) {
        Log::Error(full);
        return;
    }
    Weak<VideoPlayer> self(this);
    // Iterating over a copy lets a listener add or remove listeners. One removed during this round
    // is still called in it.
    const auto listeners = _errorListeners;
    for (const auto& [id, listener] : listeners) {
        CallListener("error", [&, &call = listener] { call(*this, full); });
        if (!self) return;
    }
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
    _clip = std::move(clip);
    _playing = _paused = _finished = false;
    _time = 0;
    // -1 means that nothing is shown. Without the reset, a new clip starting at the index last
    // shown would be skipped by Show and the old picture would stay.
    _shown = -1;
}

// Starts, resumes or restarts, depending on the state. The url is read only while no clip is held;
// the opened clip is then kept, and SetClip with null makes the next Play read the url again.
void VideoPlayer::Play() {
    if (!_clip && !url.empty()) {
        std::string error;
        std::shared_ptr<VideoClip> opened = VideoClip::Open(url, error);
        if (!opened) {
            ReportError(error);  // names the file
            return;
        }
        _clip = std::move(opened);
    }
    if (!_clip) {
        ReportError("no clip to play");
        return;
    }
    if (_clip->frameCount() == 0) {
        ReportError("the clip has no frames");
        return;
    }
    if (_playing && _paused) {
        _paused = false;
        return;
    }
    if (_playing) return;
    // Only a clip that ran to its end goes back to 0. A position chosen with SetTime is kept,
    // because SetTime clears _finished.
    if (_finished) {
        _time = 0;
        _finished = false;
    }
    // Must be set before Show: if the frame fails, ReportError clears it again, and setting it
    // afterwards would undo that stop.
    _playing = true;
    _paused = false;
    Show(FrameAt(_time));
}

void VideoPlayer::Pause() {
    if (_playing) _paused = true;
}

void VideoPlayer::Stop() {
    _playing = _paused = _finished = false;
    _time = 0;
    // Forgetting the shown frame makes the next Play deliver it again, even if the index is the
    // same. The last picture is left on the target.
    _shown = -1;
}

void VideoPlayer::SetTime(double seconds) {
    _time = std::clamp(seconds, 0.0, std::max(0.0, length()));
    _finished = false;
    // _playing stays true during a pause, so seeking while paused changes the picture too. On a
    // stopped player the new frame waits for Play.
    if (_playing) Show(FrameAt(_time));
}

int VideoPlayer::FrameAt(double time) const {
    if (!_clip || _clip->frameCount() == 0) return -1;
    // The small addition is in frames and makes up for rounding: 0.29999999 s at 10 frames a
    // second gives 2.9999999, which should be frame 3 and not 2. At the full length the index
    // equals the frame count, and the clamp below turns it into the last frame.
    int index = static_cast<int>(std::floor(time * _clip->frameRate() + 1e-4));
    return std::clamp(index, 0, _clip->frameCount() - 1);
}

void VideoPlayer::Advance(double seconds) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // steps.
    if (!isPlaying() || !_clip || !(seconds > 0)) return;
    const double length = _clip->length();
    // A negative speed counts as 0: the position holds still and never runs backwards.
    _time += seconds * std::max(0.0f, playbackSpeed);
    bool ended = false;
    if (_time >= length - TIME_EPSILON) {
        ended = true;
        if (loop && length > 0) {
            // The overshoot carries into the next round: with a length of 2 s, 2.15 becomes 0.15.
            // The fmod covers a step longer than the clip, so 5.0 becomes 1.0 with a single end
            // event. The max covers an end reached just early, within TIME_EPSILON, where the
            // difference is negative.
            _time = std::fmod(std::max(0.0, _time - length), length);
        } else {
            _time = length;
            _playing = false;
            _finished = true;
        }
    }
    Weak<VideoPlayer> self(this);
    // The picture is delivered before the end is announced, so end listeners find the last frame,
    // or the looped one, in place. A failed frame suppresses the end event.
    if (!Show(FrameAt(_time)) || !self) return;
    if (!ended) return;
    onEnd.Invoke();  // works on copies of its calls: safe if the player goes
    if (!self) return;
    const auto listeners = _endListeners;
    for (const auto& [id, listener] : listeners) {
        CallListener("end", [&, &call = listener] { call(*this); });
        if (!self) return;
    }
}

bool VideoPlayer::Show(int index) {
    // An unchanged index counts as success without work; a negative one, from a missing or empty
    // clip, fails without a message.
    if (index < 0 || index == _shown) return index >= 0;
    std::string error;
    std::shared_ptr<Sprite> sprite = _clip->Frame(index, error);
    if (!sprite) {
        ReportError(error);
        return false;
    }
    if (renderMode == VideoRenderMode::Texture) {
        if (!CopyIntoTexture(*sprite, index)) return false;
    } else {
        // Without a custom target the lookup is repeated for each new frame, so a target added or
        // replaced during playback is picked up.
        SpriteSetter target = _customTarget ? _customTarget : FindSpriteTarget(gameObject());
        if (!target) {
            ReportError("'" + transform().GetPath() + "' has no sprite renderer or sprite target to show frames on");
            return false;
        }
        target(sprite);
    }
    // Recorded only after delivery, so a frame that failed is tried again on the next request.
    _shown = index;
    return true;
}

bool VideoPlayer::CopyIntoTexture(const Sprite& sprite, int index) {
    if (!targetTexture) {
        ReportError("no target texture to play into");
        return false;
    }
    Texture& out = *targetTexture;
    // The floor of 1 prevents a division by zero. A 512 pixel target and a sprite 256 wide ask for
    // a texture at scale 2.
    const float designWidth = std::max(1.0f, sprite.pixelSize().x);
    std::shared_ptr<Texture> source = sprite.TextureForScale(static_cast<float>(out.width()) / designWidth);
    if (!source) {
        ReportError("frame " + std::to_string(index) + " ('" + _clip->FrameSource(index) + "') cannot be drawn");
        return false;
    }
    // Nearest pixel, stretched over the whole target.
    const float w = static_cast<float>(out.width()), h = static_cast<float>(out.height());
    for (int y = 0; y < out.height(); ++y) {
        // Half a pixel is added to sample at pixel centres: a target 4 wide reads at 0.125, 0.375,
        // 0.625 and 0.875.
        float v = (static_cast<float>(y) + 0.5f) / h;
        for (int x = 0; x < out.width(); ++x) out.SetPixel32(x, y, source->Sample((static_cast<float>(x) + 0.5f) / w, v));
    }
    out.Apply();
    return true;
}

int VideoPlayer::AddEndListener(EndListener listener) {
    // Both listener lists draw ids from one counter, so an id passed to the wrong remove method
    // matches nothing there.
    int id = _nextListener++;
    _endListeners.emplace_back(id, std::move(listener));
    return id;
}

void VideoPlayer::RemoveEndListener(int id) { RemoveById(_endListeners, id); }

int VideoPlayer::AddErrorListener(ErrorListener listener) {
    int id = _nextListener++;
    _errorListeners.emplace_back(id, std::move(listener));
    return id;
}

void VideoPlayer::RemoveErrorListener(int id) { RemoveById(_errorListeners, id); }

void VideoPlayer::OnEnable() {
    // Runs at every enabling, not just the first. Since OnDisable rewinds, an object switched off
    // and on again plays from the start.
    if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Update() {
    const Time& t = world().time();
    Advance(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

ROOMLOCK_REGISTER_ENUM(VideoRenderMode, [](auto& e) {
    e.Value("SpriteTarget", VideoRenderMode::SpriteTarget);
    e.Value("Texture", VideoRenderMode::Texture);
});
// The clip goes through a setter, while url, loop and the other fields are written directly: a
// change to them resets nothing and counts when Play, Advance, Update or Show next reads it.
ROOMLOCK_REGISTER_COMPONENT(VideoPlayer, [](auto& t) {
    t.Property("clip", &VideoPlayer::SetClipAsset);
    t.Field("url", &VideoPlayer::url);
    t.Field("playOnAwake", &VideoPlayer::playOnAwake);
    t.Field("loop", &VideoPlayer::loop);
    t.Field("playbackSpeed", &VideoPlayer::playbackSpeed);
    t.Field("useUnscaledTime", &VideoPlayer::useUnscaledTime);
    t.Field("renderMode", &VideoPlayer::renderMode);
    t.Field("onEnd", &VideoPlayer::onEnd);
    t.Method("Play", &VideoPlayer::Play);
    t.Method("Pause", &VideoPlayer::Pause);
    t.Method("Stop", &VideoPlayer::Stop);
});

}  // namespace engine
